#pragma once
// The host module `start`: the root of the application. It owns the loading
// indicator and the window buttons, and shows every other screen by loading
// it into one of its three loader slots.
#include <cstdint>
#include <memory>
#include <string>

#include "host/module_host_api.h"
#include "runtime/core/loader_slot.h"
#include "runtime/core/module_script.h"

namespace course {

// "Menu/lession12/jy1" for 12 and "jy1".
std::string lessonPath(int lesson, const std::string& module);

class ModuleHost : public rt::ModuleScript, public ModuleHostApi {
public:
    void attach() override { onFrame(1, &ModuleHost::startUp); }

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

private:
    void startUp();
    void faceloadFun();
    void ld_complete();
    void ld1_complete();
    void ld2_complete();
    void errorF(rt::Event& e);
    void scaleF();
    void fullF();
    void exitF();

    void showIndicator(bool shown);
    void loadIntoLd(const rt::ModuleRequest& request);
    // The free-slot search; sets ldIndex.
    void search();
    rt::LoaderSlot& chosenSlot() const { return ldIndex == 2 ? *ld2 : *ld1; }
    rt::ModuleRequest& chosenRequest() { return ldIndex == 2 ? url2 : url1; }
    // A load through the search, and its two ends for the operations that have a step of their own in between.
    void loadSearched(const std::string& path);
    void chooseSlot();
    void loadChosen();
    bool& fallbackUnderWay(const rt::LoaderSlot& slot) { return &slot == ld2.get() ? fallback2_ : fallback1_; }

    // Whether the load under way in ld1 / ld2 is the fallback's own: the fallback never answers its own failure.
    bool fallback1_ = false;
    bool fallback2_ = false;
};

}  // namespace course
