// The title screen: one way in, to the menu.
#include "tools/check_content/contract.h"

namespace {
using namespace check;
const Registration reg{"face",
                       {
                           instance("_menu", Kind::Clip),
                       }};
}  // namespace
