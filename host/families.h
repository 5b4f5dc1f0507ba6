/*
 * Declares the call that adds the host's modules to a family table.
 */
#pragma once
#include "runtime/core/family_table.h"

namespace course {

void addHostFamilies(rt::FamilyTable& families);

}  // namespace course
