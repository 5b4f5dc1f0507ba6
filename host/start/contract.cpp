// The host: the loading indicator and the window buttons, all there when frame 1 runs.
#include "tools/check_content/contract.h"

namespace course::start {
namespace {

using namespace check;

void checkHost(Page& page) {
    requireInstance(page, "loaderMc", Kind::Clip);
    for (const char* name : {"_normal", "_full", "_exit"}) requireInstance(page, name, Kind::Button);
}

}  // namespace

check::Contracts contracts() {
    return {{"start", checkHost}};
}

}  // namespace course::start
