/*
 * Checks a keyed matching page by passing its row's column sizes to the shared board check and
 * requiring the artwork clip if one is named.
 */
#include "games/matching/contract.h"
#include "games/keyed_matching/rows.h"

namespace course::keyed_matching {
namespace {

void checkKeyedMatching(check::Page& page) {
    const Row& row = page.row(kRows);
    matching::checkKeyedBoard(page, row.mcItems, row.ncItems);
    if (!row.artwork.empty()) requireInstance(page, std::string(row.artwork), check::Kind::Clip);
}

}  // namespace

check::Contracts contracts() {
    return {{"keyed_matching", checkKeyedMatching}};
}

}  // namespace course::keyed_matching
