#pragma once
// The rules of a MatchingBoard, for the contract of every family that holds one.
//
// An `mc` item is a label: a syllable, a marked vowel, an initial or the name of a tone. An `nc` item is heard, and
// belongs to the label that its first syllable fits. The board must judge every pair just so.
#include "tools/check_content/contract.h"

namespace course::matching {

void checkSameIndexBoard(check::Page& page, int pairs);
void checkKeyedBoard(check::Page& page, int mcItems, int ncItems);

}  // namespace course::matching
