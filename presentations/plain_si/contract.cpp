/*
 * Checks a `plain_si` page with the animation checks shared from `pin`, for the two buttons
 * PlainSi wires.
 */
#include "presentations/pin/contract.h"

#include "presentations/plain_si/rows.h"

namespace course::plain_si {
namespace {

void checkPage(check::Page& page) {
    pin::checkAnimation(page, page.row(kRows).stopFrame, {"_back", "_repeat"});
}

}  // namespace

check::Contracts contracts() {
    return {{"plain_si", checkPage}};
}

}  // namespace course::plain_si
