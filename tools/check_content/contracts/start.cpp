// The module host: the loading indicator under the modules, and the window
// buttons above them, all there when frame 1 runs.
#include "tools/check_content/contract.h"

namespace {
using namespace check;
const Registration reg{"start",
                       {
                           instance("loaderMc", Kind::Clip),
                           instance("_normal", Kind::Button),
                           instance("_full", Kind::Button),
                           instance("_exit", Kind::Button),
                       }};
}  // namespace
