// Loader slots: asynchronous notices, abandoned loads, placing before
// completion, errors, and what unloading takes with it.
#include <gtest/gtest.h>

#include "runtime/core/loader_slot.h"
#include "tests/runtime/probe.h"

namespace {

class LoaderTest : public probe::ProbeTest {
protected:
    // The slot hangs in a running root module, and its two listeners only count, so a test can
    // tell that a notice came and also that it came once.
    void SetUp() override {
        rt::Clip& root = player.startRoot("root");
        slot = std::make_shared<rt::LoaderSlot>();
        root.addChild(slot);
        slot->listeners().add(rt::EventType::LoadComplete, [this](rt::Event&) { ++completes; });
        slot->listeners().add(rt::EventType::LoadError, [this](rt::Event&) { ++errors; });
        // Set after the root has started, so only the slot's loads are held. From here a load
        // moves on when the test says so: placeLoads() and then completeLoads(), or settle() for
        // the whole way.
        player.holdLoads(true);
    }
    // Path of the module now in the slot, or "" while it is empty.
    std::string held() const { return slot->content() ? slot->content()->script()->info().path : ""; }

    std::shared_ptr<rt::LoaderSlot> slot;
    int completes = 0, errors = 0;
};

TEST_F(LoaderTest, ALoadPlacesItsModuleAndThenCompletesNeverWithinTheCall) {
    slot->load({"timeline"});
    // load() returns before anything has happened: no notice was sent and the slot is still free,
    // though the stage already counts as loading.
    EXPECT_EQ(completes + errors, 0);
    EXPECT_TRUE(slot->free());
    EXPECT_TRUE(player.stage().isLoading());
    player.placeLoads();
    EXPECT_FALSE(player.stage().isLoading());
    EXPECT_EQ(held(), "timeline");
    EXPECT_FALSE(slot->free());
    // Placing and completing are two steps; between them the module is in the slot but its
    // listeners have heard nothing.
    EXPECT_EQ(completes, 0);
    player.completeLoads();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(slot->state(), rt::LoaderSlot::State::Shown);
    // Handlers stay registered across loads.
    slot->load({"plain"});
    EXPECT_TRUE(slot->free());  // the new load replaces the module at once
    player.settle();
    EXPECT_EQ(held(), "plain");
    EXPECT_EQ(completes, 2);
}

TEST_F(LoaderTest, ASecondLoadAbandonsTheFirst) {
    slot->load({"timeline"});
    // Comes before the first load was placed. The abandoned load sends neither a completion nor an
    // error, so one notice stands for both calls.
    slot->load({"plain"});
    player.settle();
    EXPECT_EQ(held(), "plain");
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(errors, 0);
}

TEST_F(LoaderTest, LoadErrorsArriveLaterAndLeaveTheSlotEmpty) {
    // "../fixtures/plain" would lead back to a module that loads well under its plain name; it is
    // the form of the path that is refused.
    for (const char* path : {"no-such-module", "bad/malformed", "../fixtures/plain", "bad/unknown_family"}) {
        errors = 0;
        slot->load({path});
        EXPECT_EQ(errors, 0) << path;
        player.settle();
        EXPECT_EQ(errors, 1) << path;
        EXPECT_TRUE(slot->free()) << path;
        EXPECT_FALSE(slot->lastError().empty()) << path;
    }
    EXPECT_EQ(completes, 0);
}

TEST_F(LoaderTest, UnloadStopsTimelinesAndSoundsEndsTicksAndDropsStageListeners) {
    int presses = 0, ticks = 0, otherPresses = 0;
    onAttach = [&](probe::ProbeScript& s) {
        // The wiring sits in the script of frame 1, so it runs when the module starts and again at
        // each return to that frame.
        s.root().addFrameScript(1, [&s, &presses, &ticks] {
            s.first = [&] { ++presses; };
            s.second = [&] { ++ticks; };
            s.on(s.stage(), rt::EventType::Press, &probe::ProbeScript::firstF);
            s.on(s.root(), rt::EventType::Tick, &probe::ProbeScript::secondF);
            s.playSound("beep");
        });
    };
    player.stage().listeners().add(rt::EventType::Press, [&](rt::Event&) { ++otherPresses; });
    slot->load({"timeline"});
    player.settle();
    // This shared pointer keeps the module alive past its unloading, so that its parent and play
    // state can still be asked for below.
    auto module = std::static_pointer_cast<rt::Clip>(slot->content()->shared_from_this());
    player.step(2);
    player.clickAt(5, 5);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(ticks, 2);
    // Running frames 1 and 2 again starts both sounds afresh, the script's at frame 1 and the
    // timeline's at frame 2, so there is something of each kind to silence.
    module->gotoAndPlay(1);
    module->gotoAndPlay(2);
    ASSERT_EQ(player.mixer().playingChannels().size(), 2u);  // its own and its timeline's

    slot->unloadAndStop();
    EXPECT_TRUE(slot->free());
    EXPECT_EQ(module->parent(), nullptr);
    EXPECT_FALSE(module->isPlaying());
    EXPECT_TRUE(player.mixer().playingChannels().empty());
    // The same steps and click as before the unloading: the module's counts stand still, and only
    // the listener added from outside goes from 1 to 2.
    player.step(2);
    player.clickAt(5, 5);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(otherPresses, 2);  // what others put on the stage stays
}

TEST_F(LoaderTest, AModuleThatUnloadsItselfLivesUntilItsCodeHasReturnedAndRunsNoMore) {
    using probe::ProbeScript;
    const auto listenOn = [](ProbeScript& s, auto& target, rt::EventType type) {
        s.on(target, type, &ProbeScript::firstF);
    };
    // Each entry is a different place from which module code may be running when it unloads its
    // own module. `first` does the unloading; `second`, where wired, must not run afterwards.
    const std::pair<const char*, ProbeScript::Hook> ways[] = {
        {"stage listener",
         [&](ProbeScript& s) {
             listenOn(s, s.stage(), rt::EventType::Press);
             // Wired to the same event behind the unloading listener, so the press already under
             // way must skip it.
             s.on(s.stage(), rt::EventType::Press, &ProbeScript::secondF);
         }},
        {"nested script", [](ProbeScript& s) { s.onFrame("ren", 2, [&s](rt::Clip&) { s.firstF(); }); }},
        {"nested frame 1",
         [](ProbeScript& s) {
             // Here the unloading happens in the nested clip's frame 1, and the module's own
             // script for frame 1 must then be dropped.
             s.onFrame("ren", 1, [&s](rt::Clip&) { s.firstF(); });
             s.onFrame(1, [&s] { s.secondF(); });
         }},
        {"sound notice", [&](ProbeScript& s) { listenOn(s, *s.playSound("beep"), rt::EventType::SoundEnd); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        // A weak pointer watches the module without keeping it alive, which a shared one would do.
        std::weak_ptr<rt::DisplayObject> module;
        bool aliveAfterUnload = false;
        // The hook refers to variables of this round, so it is set anew before each load.
        onAttach = [&](ProbeScript& s) {
            module = s.root().weak_from_this();
            s.first = [&] {
                slot->unloadAndStop();
                // Checked while the module's own code is still on the call stack, where the module
                // must not yet have been destroyed.
                aliveAfterUnload = !module.expired();
            };
            s.second = [] { ADD_FAILURE() << "ran after the unloading"; };
            way.second(s);
        };
        slot->load({"changing"});
        player.settle();
        // The click serves the stage listener, the step the script of frame 2 and finishSounds()
        // the sound notice, so one sequence fits all the entries.
        player.clickAt(900, 600);
        player.step();
        player.finishSounds();
        EXPECT_TRUE(aliveAfterUnload);
        EXPECT_TRUE(module.expired());
    }
}

}  // namespace
