#include "games/matching/contract.h"
#include "games/keyed_matching/rows.h"

namespace course::keyed_matching {
namespace {

void checkKeyedMatching(check::Page& page) {
    const Row& row = page.row(kRows);
    matching::checkKeyedBoard(page, row.mcItems, row.ncItems);
}

}  // namespace

check::Contracts contracts() {
    return {{"keyed_matching", checkKeyedMatching}};
}

}  // namespace course::keyed_matching
