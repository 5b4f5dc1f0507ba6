#pragma once
// Runs the host `start` of a content folder in the headless player, with
// helpers that say which module each slot holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/families.h"
#include "app/testing/course_player.h"

namespace host_test {

inline std::string fixtures() {
    return PINYIN_FIXTURES;
}
inline std::string realContent() {
    return PINYIN_CONTENT_DIR;
}

class HostPlayer {
public:
    explicit HostPlayer(const std::string& dir) : player(dir) {}

    // The path of the module a slot holds, or "".
    static std::string held(const rt::LoaderSlot& slot) {
        return slot.content() ? slot.content()->script()->info().path : "";
    }
    // "slot=path" for every slot that holds a module, top slot first.
    std::vector<std::string> onScreen() const {
        std::vector<std::string> out;
        for (const rt::LoaderSlot* s : {host->ld.get(), host->ld1.get(), host->ld2.get()})
            if (s->content()) out.push_back(s->name() + "=" + held(*s));
        return out;
    }
    bool indicatorShown() const { return hostRoot->child("loaderMc").visible(); }
    const std::vector<std::string>& requested() { return player.source().requested(); }
    std::string lastRequested() { return requested().empty() ? "" : requested().back(); }
    // A named instance of the module a slot holds.
    rt::DisplayObject& in(const rt::LoaderSlot& slot, const std::string& name) {
        if (!slot.content()) throw std::runtime_error(slot.name() + " holds nothing");
        return slot.content()->child(name);
    }
    void click(const rt::LoaderSlot& slot, const std::string& name) { player.clickOn(in(slot, name)); }
    void clickHost(const std::string& name) { player.clickOn(hostRoot->child(name)); }

    course::CoursePlayer player;
    course::ModuleHost* host = &player.host();
    rt::Clip* hostRoot = &host->root();
};

// The host on the fixture folder, started and settled on the cover.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(p.host, nullptr);
        p.player.settle();
    }
    // Cover, then lesson list in ld1.
    void toMenu() {
        p.click(*p.host->ld, "_menu");
        p.player.settle();
        ASSERT_EQ(p.onScreen(), std::vector<std::string>{"ld1=menu"});
    }
    HostPlayer p{fixtures()};
    course::ModuleHost& host() { return *p.host; }
};

}  // namespace host_test
