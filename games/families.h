/*
 * Declares the function that enters the game families into a table.
 */
#pragma once
#include "runtime/core/family_table.h"

namespace course {

void addGameFamilies(rt::FamilyTable& families);

}  // namespace course
