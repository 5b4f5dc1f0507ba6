#include "host/start/module_host.h"

#include <array>

namespace course {
namespace {

// The activities of a lesson's activity menu, by neirongIndex.
constexpr std::array<const char*, 5> kActivities{"kuai", "si", "jy1", "shu", "pin"};

}  // namespace

std::string lessonPath(int lesson, const std::string& module) {
    return "Menu/lession" + std::to_string(lesson) + "/" + module;
}

void ModuleHost::startUp() {
    stage().setWindowState(rt::WindowState::FullScreen);

    onClick(get("_normal"), &ModuleHost::scaleF);
    onClick(get("_full"), &ModuleHost::fullF);
    onClick(get("_exit"), &ModuleHost::exitF);

    ld = std::make_shared<rt::LoaderSlot>();
    ld1 = std::make_shared<rt::LoaderSlot>();
    ld2 = std::make_shared<rt::LoaderSlot>();
    ld->setName("ld");
    ld1->setName("ld1");
    ld2->setName("ld2");

    url.path = "face";
    menu_url.path = "menu";

    // Each slot goes in at the place of the one above it, so from the top:
    // loaderMc, ld, ld1, ld2; what the layout puts above loaderMc stays above every module.
    rt::Clip& host = root();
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

void ModuleHost::search() {
    for (i = 1; i < 3; ++i) {
        if ((i == 1 ? *ld1 : *ld2).free()) {
            ldIndex = i;
            return;
        }
    }
    // Neither is free: the slot chosen last holds the newest module, and the request replaces it.
}

void ModuleHost::chooseSlot() {
    showIndicator(true);
    search();
}

void ModuleHost::loadChosen() {
    rt::LoaderSlot& slot = chosenSlot();
    fallbackUnderWay(slot) = false;
    slot.load(chosenRequest());
    on(slot, rt::EventType::LoadComplete, ldIndex == 2 ? &ModuleHost::ld2_complete : &ModuleHost::ld1_complete);
}

void ModuleHost::loadSearched(const std::string& path) {
    chooseSlot();
    chosenRequest().path = path;
    loadChosen();
}

void ModuleHost::menuLoader() {
    loadSearched("menu");
}

void ModuleHost::caidanLoader() {
    chooseSlot();
    // A game-chain lesson has no activity menu: this load fails, and the fallback opens its first game.
    on(chosenSlot(), rt::EventType::LoadError, &ModuleHost::errorF);
    chosenRequest().path = lessonPath(lessionNum, "caidan");
    loadChosen();
}

void ModuleHost::neirongLoader() {
    // Only the five activities exist; any other index asks for nothing.
    if (neirongIndex < 1 || neirongIndex > static_cast<std::int32_t>(kActivities.size())) return;
    loadSearched(lessonPath(lessionNum, kActivities[static_cast<std::size_t>(neirongIndex - 1)]));
}

void ModuleHost::shuxieLoader() {
    loadSearched(lessonPath(lessionNum, rt::numberedName("shu", shuxieIndex)));
}

void ModuleHost::shuxie_first() {
    loadSearched(lessonPath(lessionNum, "shu"));
}

void ModuleHost::qinziLoader() {
    chooseSlot();
    chosenRequest().path = lessonPath(lessionNum, rt::numberedName("jy", youxiID));
    stage().trace("qinziLoader: " + chosenRequest().path + " into " + chosenSlot().name());
    loadChosen();
}

void ModuleHost::errorF(rt::Event& e) {
    if (fallbackUnderWay(e.current<rt::LoaderSlot>())) return;
    loadSearched(lessonPath(lessionNum, "jy1"));
    fallbackUnderWay(chosenSlot()) = true;
}

void ModuleHost::loadIntoLd(const rt::ModuleRequest& request) {
    showIndicator(true);
    ld->load(request);
    on(*ld, rt::EventType::LoadComplete, &ModuleHost::ld_complete);
}

void ModuleHost::faceloadFun() {
    loadIntoLd(url);
}

void ModuleHost::ldF() {
    loadIntoLd(menu_url);
}

void ModuleHost::ld_complete() {
    showIndicator(false);
    ld1->unloadAndStop();
    ld2->unloadAndStop();
}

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

void ModuleHost::scaleF() {
    stage().setWindowState(rt::WindowState::Normal);
}

void ModuleHost::fullF() {
    stage().setWindowState(rt::WindowState::FullScreen);
}

void ModuleHost::exitF() {
    stage().requestExit();
}

}  // namespace course
