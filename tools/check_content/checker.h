#pragma once
// Reads the module files of a content folder the way the player does, and holds each to its family's contract and to
// the rules of every page.
#include <filesystem>

#include "tools/check_content/contract.h"

namespace check {

struct Result {
    int files = 0;
    Report report;
};

// With filters, only the modules whose family is one of them or whose path contains one.
Result checkContent(const std::filesystem::path& contentDir, const Contracts& contracts, const Strings& filters = {});

}  // namespace check
