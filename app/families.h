#pragma once
#include "runtime/core/family_table.h"

namespace course {

// The code of every module of the course.
rt::FamilyTable allFamilies();

}  // namespace course
