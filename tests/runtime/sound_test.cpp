// Sound channels: an end notice only for a play that ran to its end; stop and stop-all.
#include <gtest/gtest.h>

#include "tests/runtime/probe.h"

namespace {

using What = rt::SoundRecord::What;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        probe::registerFamily();
        probe::onAttach() = [this](probe::ProbeScript& s) { script = &s; };
        player.startRoot("timeline");
    }
    void TearDown() override { probe::onAttach() = nullptr; }
    testing_player::Player player{probe::fixtures()};
    probe::ProbeScript* script = nullptr;
};

TEST_F(SoundTest, OnlyAPlayThatRunsToItsEndSendsItsNotice) {
    int ends = 0;
    auto stopped = script->playSound("beep");
    stopped->addCompleteListener({nullptr, "end"}, [&] { ++ends; });
    stopped->stop();
    auto finished = script->playSound("beep");
    finished->addCompleteListener({nullptr, "end"}, [&] { ++ends; });
    player.finishSounds();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(finished->playing());
    player.finishSounds();  // nothing plays any more
    EXPECT_EQ(ends, 1);
    const auto& rec = player.mixer().record();
    ASSERT_EQ(rec.size(), 4u);
    EXPECT_EQ(rec[1].what, What::Stopped);
    EXPECT_EQ(rec[3].what, What::Completed);
}

TEST_F(SoundTest, StopAllStopsFrameSoundsTooAndSendsNoNotice) {
    player.step(1);  // frame 2 starts "beep" from the timeline
    auto own = script->playSound("beep");
    int ends = 0;
    own->addCompleteListener({nullptr, "end"}, [&] { ++ends; });
    ASSERT_EQ(player.mixer().playingChannels().size(), 2u);
    player.mixer().stopAll();
    EXPECT_TRUE(player.mixer().playingChannels().empty());
    player.finishSounds();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(player.soundsStarted(), (std::vector<std::string>{"beep", "beep"}));
}

}  // namespace
