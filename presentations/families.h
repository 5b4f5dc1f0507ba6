/*
 * Declares the one call that adds the presentation families to a table.
 */
#pragma once
#include "runtime/core/family_table.h"

namespace course {

void addPresentationFamilies(rt::FamilyTable& families);

}  // namespace course
