/*
 * Shows the application's screens through three loader slots. `ld` takes the cover and the lesson
 * list that `ldF` asks for, while `ld1` and `ld2` alternate for all other requests. Such a request
 * picks a free slot, writes the path into that slot's request and loads it. When a load completes,
 * its handler hides the indicator and unloads the other two slots, which leaves one screen and a
 * slot for the next request. Start-up must come first, because it creates the slots.
 */
#include "host/module_host.h"

#include <array>

#include "runtime/core/stage.h"

namespace course {
namespace {

// The activities of a lesson's activity menu, by neirongIndex.
constexpr std::array<const char*, 5> kActivities{"kuai", "si", "jy1", "shu", "pin"};

}  // namespace

void ModuleHost::attach() {
    root().addFrameScript(1, [this] { startUp(); });
}

void ModuleHost::startUp() {
    stage().setWindowState(rt::WindowState::FullScreen);

    on(get("_normal"), rt::EventType::Click, "scaleF", &ModuleHost::scaleF);
    on(get("_full"), rt::EventType::Click, "fullF", &ModuleHost::fullF);
    on(get("_exit"), rt::EventType::Click, "exitF", &ModuleHost::exitF);

    ld = std::make_shared<rt::LoaderSlot>();
    ld1 = std::make_shared<rt::LoaderSlot>();
    ld2 = std::make_shared<rt::LoaderSlot>();
    ld->setName("ld");
    ld1->setName("ld1");
    ld2->setName("ld2");

    url.path = "face";
    menu_url.path = "menu";
    url1.path.clear();
    url2.path.clear();

    // Each slot goes in at the place of the one above it, so from the top:
    // loaderMc, ld, ld1, ld2; what the layout puts above loaderMc stays above every module.
    rt::Clip& host = root();
    // An insertion pushes the object at that index up by one. With `loaderMc` at 3, the three
    // insertions end with `ld2` at 3, `ld1` at 4, `ld` at 5 and `loaderMc` at 6.
    const auto at = [&host](const rt::DisplayObject& o) { return static_cast<std::size_t>(host.childIndex(o)); };
    host.addChildAt(ld, at(get("loaderMc")));
    host.addChildAt(ld1, at(*ld));
    host.addChildAt(ld2, at(*ld1));

    faceloadFun();
}

void ModuleHost::showIndicator(bool shown) {
    // A layout without its indicator still loads and unloads correctly.
    if (rt::DisplayObject* mc = root().findChild("loaderMc")) mc->setVisible(shown);
}

// Prefers `ld1` when both are free. If neither is, `ldIndex` keeps its value, and its initial 0
// counts as `ld1` in `chosenSlot` and `chosenRequest`.
void ModuleHost::search() {
    for (i = 1; i < 3; ++i) {
        if ((i == 1 ? *ld1 : *ld2).free()) {
            ldIndex = i;
            return;
        }
    }
    // Neither is free: the slot chosen last holds the newest module, and the request replaces it.
}

void ModuleHost::loadSearched(const std::string& path, bool arm, bool traced, bool fallback) {
    if (!ld1 || !ld2) return;  // start-up has not run
    showIndicator(true);
    // Has to run before the slot and the request are fetched, since both are chosen by `ldIndex`.
    search();
    rt::LoaderSlot& slot = chosenSlot();
    if (arm) {
        // The listener keeps the slot itself, because `ldIndex` may name the other one by the time
        // an error arrives.
        rt::LoaderSlot* armed = &slot;
        slot.errorListeners().add(key("errorF"), [this, armed] {
            if (!fallbackUnderWay(*armed)) errorF();
        });
    }
    rt::ModuleRequest& request = chosenRequest();
    request.path = path;
    if (traced) stage().trace("qinziLoader: " + request.path + " into ld" + std::to_string(ldIndex));
    // Written before every load through this method, so the error listener can tell a failed
    // fallback from a failed first request. Without it a lesson that lacks `jy1` would ask for it
    // again and again.
    fallbackUnderWay(slot) = fallback;
    slot.load(request);
    if (ldIndex == 2)
        ld2->completeListeners().add(key("ld2_complete"), [this] { ld2_complete(); });
    else
        ld1->completeListeners().add(key("ld1_complete"), [this] { ld1_complete(); });
}

std::string ModuleHost::lessonPath(const std::string& module) const {
    return "Menu/lession" + std::to_string(lessionNum) + "/" + module;
}

void ModuleHost::menuLoader() {
    loadSearched("menu", false, false, false);
}

// The one request that arms the fallback: if a lesson has no `caidan`, the load fails and `errorF`
// opens the lesson's `jy1` instead.
void ModuleHost::caidanLoader() {
    loadSearched(lessonPath("caidan"), true, false, false);
}

void ModuleHost::neirongLoader() {
    // Only the five activities exist; any other index asks for nothing.
    if (neirongIndex < 1 || neirongIndex > static_cast<std::int32_t>(kActivities.size())) return;
    // The index counts from 1 and the array from 0: 3 picks `jy1`, and in lesson 12 that loads
    // "Menu/lession12/jy1".
    loadSearched(lessonPath(kActivities[static_cast<std::size_t>(neirongIndex - 1)]), false, false, false);
}

void ModuleHost::shuxieLoader() {
    loadSearched(lessonPath("shu" + std::to_string(shuxieIndex)), false, false, false);
}

void ModuleHost::shuxie_first() {
    loadSearched(lessonPath("shu"), false, false, false);
}

void ModuleHost::qinziLoader() {
    loadSearched(lessonPath("jy" + std::to_string(youxiID)), false, true, false);
}

// Builds its path from the current `lessionNum`, so it stays in the lesson whose menu failed to
// load.
void ModuleHost::errorF() {
    loadSearched(lessonPath("jy1"), false, false, true);
}

void ModuleHost::faceloadFun() {
    showIndicator(true);
    ld->load(url);
    ld->completeListeners().add(key("ld_complete"), [this] { ld_complete(); });
}

void ModuleHost::ldF() {
    // The slots are null until start-up has run, and a module's call before that is ignored.
    if (!ld) return;
    showIndicator(true);
    ld->load(menu_url);
    ld->completeListeners().add(key("ld_complete"), [this] { ld_complete(); });
}

// Empties both alternating slots, so the next search starts again with `ld1`.
void ModuleHost::ld_complete() {
    showIndicator(false);
    ld1->unloadAndStop();
    ld2->unloadAndStop();
}

// Keeps `ld1` and empties `ld2`, which is where the next search then finds room; `ld2_complete`
// mirrors this.
void ModuleHost::ld1_complete() {
    showIndicator(false);
    ld->unloadAndStop();
    ld2->unloadAndStop();
}

void ModuleHost::ld2_complete() {
    showIndicator(false);
    ld1->unloadAndStop();
    ld->unloadAndStop();
}

void ModuleHost::scaleF(rt::Event&) {
    if (stage().windowState() != rt::WindowState::Normal) stage().setWindowState(rt::WindowState::Normal);
}

void ModuleHost::fullF(rt::Event&) {
    if (stage().windowState() != rt::WindowState::FullScreen) stage().setWindowState(rt::WindowState::FullScreen);
}

void ModuleHost::exitF(rt::Event&) {
    stage().requestExit();
}

}  // namespace course
