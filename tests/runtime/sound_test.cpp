// Sound channels: an end notice only for a play that ran to its end; stop and stop-all.
#include <gtest/gtest.h>

#include "tests/runtime/probe.h"

namespace {

using State = testing_player::Play::State;

class SoundTest : public probe::ProbeTest {
protected:
    void SetUp() override {
        // Has to be set before startRoot(), during which the script attaches and hands itself
        // over. The pointer does not own the script and is good only while the module lives.
        onAttach = [this](probe::ProbeScript& s) { script = &s; };
        player.startRoot("timeline");
    }
    probe::ProbeScript* script = nullptr;
};

TEST_F(SoundTest, OnlyAPlayThatRunsToItsEndSendsItsNotice) {
    int ends = 0;
    auto stopped = script->playSound("beep");
    stopped->listeners().add(rt::EventType::SoundEnd, [&](rt::Event&) { ++ends; });
    // Stopped by hand, this play must stay silent even when finishSounds() comes later.
    stopped->stop();
    auto finished = script->playSound("beep");
    finished->listeners().add(rt::EventType::SoundEnd, [&](rt::Event&) { ++ends; });
    player.finishSounds();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(finished->playing());
    player.finishSounds();  // nothing plays any more
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(player.plays().size(), 2u);
    // Ended plays stay on the list in the order of their start, each with the way it ended.
    EXPECT_EQ(player.plays()[0].state, State::Stopped);
    EXPECT_EQ(player.plays()[1].state, State::Completed);
}

TEST_F(SoundTest, StopAllStopsFrameSoundsTooAndSendsNoNotice) {
    player.step(1);  // frame 2 starts "beep" from the timeline
    auto own = script->playSound("beep");
    int ends = 0;
    own->listeners().add(rt::EventType::SoundEnd, [&](rt::Event&) { ++ends; });
    // Makes sure that both kinds play, the timeline's and the script's, before all are stopped at
    // once.
    ASSERT_EQ(player.mixer().playingChannels().size(), 2u);
    player.mixer().stopAll();
    EXPECT_TRUE(player.mixer().playingChannels().empty());
    player.finishSounds();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(player.soundsStarted(), (std::vector<std::string>{"beep", "beep"}));
}

TEST_F(SoundTest, HeadlessAPlayEndsWhenItsLengthHasPassed) {
    const auto channel = player.mixer().play(std::make_shared<rt::SoundAsset>(rt::SoundAsset{"", "", 0.51}), script);
    // The length of 0.51 seconds falls between 12 and 13 steps, so a step lasts a little less than
    // 0.51 / 12 = 0.0425 seconds and the thirteenth takes the play past its end.
    player.step(12);
    EXPECT_TRUE(channel->playing());
    player.step();
    EXPECT_FALSE(channel->playing());
}

}  // namespace
