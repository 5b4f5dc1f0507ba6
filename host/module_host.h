#pragma once
// The host module `start`: the root of the application. It owns the loading
// indicator and the window buttons, and shows every other screen by loading
// it into one of its three loader slots.
#include <cstdint>
#include <memory>
#include <string>

#include "host/module_host_api.h"
#include "runtime/core/events.h"
#include "runtime/core/loader_slot.h"
#include "runtime/core/module_script.h"

namespace course {

class ModuleHost : public rt::ModuleScript, public ModuleHostApi {
public:
    void attach() override;

    // Fields of the host's root (the selection fields are in ModuleHostApi).
    std::int32_t ldIndex = 0;  // alternating slot of the latest search: 1 ld1, 2 ld2
    std::int32_t i = 0;        // counter of the free-slot search
    std::shared_ptr<rt::LoaderSlot> ld, ld1, ld2;
    rt::ModuleRequest url, menu_url, url1, url2;

    // Operations that modules call.
    void menuLoader() override;
    void caidanLoader() override;
    void neirongLoader() override;
    void shuxieLoader() override;
    void shuxie_first() override;
    void qinziLoader() override;
    void ldF() override;

    // Handlers that no module calls.
    void faceloadFun();
    void ld_complete();
    void ld1_complete();
    void ld2_complete();
    void errorF();
    void scaleF(rt::Event& e);
    void fullF(rt::Event& e);
    void exitF(rt::Event& e);

    // The lesson folder's module path ("Menu/lession12/jy1").
    std::string lessonPath(const std::string& module) const;

private:
    void startUp();
    void showIndicator(bool shown);
    void search();
    // Shows the indicator, searches, writes the path and starts the load.
    void loadSearched(const std::string& path, bool arm, bool traced, bool fallback);
    rt::LoaderSlot& chosenSlot() const { return ldIndex == 2 ? *ld2 : *ld1; }
    rt::ModuleRequest& chosenRequest() { return ldIndex == 2 ? url2 : url1; }
    bool& fallbackUnderWay(const rt::LoaderSlot& slot) { return &slot == ld2.get() ? fallback2_ : fallback1_; }

    // Whether the load under way in ld1 / ld2 is the fallback's own: the
    // fallback never answers its own failure.
    bool fallback1_ = false;
    bool fallback2_ = false;
};

}  // namespace course
