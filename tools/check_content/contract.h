#pragma once
// The one header that a family's contract.cpp includes (docs/checker.md).
#include <string>
#include <vector>

#include "tools/check_content/control_rules.h"
#include "tools/check_content/page.h"
#include "tools/check_content/pinyin.h"
#include "tools/check_content/placement_rules.h"
#include "tools/check_content/timeline_rules.h"

namespace check {

// What a family's code, and the child, expect of each of its pages.
struct Contract {
    std::string family;  // or kEveryFamily
    void (*check)(Page&);
};
using Contracts = std::vector<Contract>;

inline constexpr const char* kEveryFamily = "*";

// The contracts of all family folders; the build writes its definition.
Contracts courseContracts();

}  // namespace check
