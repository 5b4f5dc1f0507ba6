// The cover: one way in, to the lesson list.
#include "tools/check_content/contract.h"

namespace course::face {
namespace {

using namespace check;

void checkCover(Page& page) {
    requireInstance(page, "_menu", Kind::Clip);
}

}  // namespace

check::Contracts contracts() {
    return {{"face", checkCover}};
}

}  // namespace course::face
