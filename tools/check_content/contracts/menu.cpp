// The lesson menu: a button per lesson, named by its number, and the way out.
#include "tools/check_content/contract.h"

namespace {
using namespace check;
const Registration reg{"menu",
                       {
                           instance("_exit", Kind::Button),
                           instances("a", 1, kLessons, Kind::Button),
                       }};
}  // namespace
