/*
 * Passes a click on `_menu` on to the host's `menuLoader`.
 */
#include "host/face/face.h"

#include "host/module_host_api.h"

namespace course {

void Face::frame1() {
    onClick(get("_menu"), &Face::aFun);
}

void Face::aFun() {
    hostOf(*this).menuLoader();
}

}  // namespace course
