/*
 * Declares the call that enters the activities in a family table.
 */
#pragma once
#include "runtime/core/family_table.h"

namespace course {

void addActivityFamilies(rt::FamilyTable& families);

}  // namespace course
