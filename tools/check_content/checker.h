#pragma once
// Reads every module file of a content folder the way the player does and
// holds each to its family's contract.
#include <filesystem>

#include "tools/check_content/contract.h"

namespace check {

// JSON files in the content folder that are data, not modules.
bool isDataFile(const std::string& relativeFile);

// Checks the folder; returns the number of files read. Errors go to `report`.
int checkContent(const std::filesystem::path& contentDir, Report& report);

}  // namespace check
