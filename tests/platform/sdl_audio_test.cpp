// SDL's sound output behind the player's mixer, on SDL's dummy driver: end notices
// come once for plays that ran to their end and never for halted ones.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "runtime/content/ogg_info.h"
#include "runtime/platform/sdl_audio.h"
#include "runtime/platform/sdl_events.h"

namespace {

struct SdlAudioTest : ::testing::Test {
    static void SetUpTestSuite() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);  // so the dummy stands in
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    platform::SdlAudio audio;
    rt::Mixer mixer{audio};
    std::shared_ptr<rt::SoundAsset> click = sound("click.ogg");
    int ended = 0;  // end notices passed on to the mixer

    static std::shared_ptr<rt::SoundAsset> sound(const char* name) {
        auto s = std::make_shared<rt::SoundAsset>();
        s->name = name;
        s->file = std::string(PLATFORM_SOUNDS) + "/" + name;
        s->seconds = content::oggVorbisSeconds(s->file).value_or(0);
        return s;
    }
    // Runs the main thread's side of the loop for a while.
    void pump(double seconds) {
        const Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000);
        SDL_Event e;
        while (SDL_GetTicks64() < end) {
            if (!SDL_WaitEventTimeout(&e, 20)) continue;
            if (e.type != platform::kSoundEndedEvent) continue;
            ++ended;
            mixer.voiceEnded(e.user.code);
        }
    }
    std::shared_ptr<rt::SoundChannel> play(const std::shared_ptr<rt::SoundAsset>& s, int& notices) {
        auto ch = mixer.play(s, nullptr);
        ch->listeners().add(rt::EventType::SoundEnd, [&notices](rt::Event&) { ++notices; });
        return ch;
    }
};

TEST_F(SdlAudioTest, FallsBackToTheDummyDriver) {
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    EXPECT_GT(click->seconds, 0);
    EXPECT_LT(click->seconds, 1.5);
}

TEST_F(SdlAudioTest, APlayThatRanToItsEndSendsOneNotice) {
    int notices = 0;
    auto ch = play(click, notices);
    EXPECT_TRUE(ch->playing());
    pump(click->seconds + 0.8);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(ch->playing());
    pump(0.3);
    EXPECT_EQ(notices, 1);
}

TEST_F(SdlAudioTest, AHaltedPlaySendsNone) {
    auto longer = sound("dui.ogg");
    int stopped = 0, later = 0;
    auto a = play(longer, stopped);
    pump(0.2);
    a->stop();  // part-way
    auto b = play(longer, later);
    b->stop();  // at once
    pump(longer->seconds + 0.8);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(ended, 0);
    // stopAll halts every channel; none of them reports.
    int all = 0;
    for (int i = 0; i < 5; ++i) play(longer, all);
    mixer.stopAll();
    pump(longer->seconds + 0.8);
    EXPECT_EQ(all, 0);
}

TEST_F(SdlAudioTest, PlaysNeverStealEachOthersChannels) {
    const int n = 100;
    int notices = 0;
    std::vector<std::shared_ptr<rt::SoundChannel>> chans;
    for (int i = 0; i < n; ++i) chans.push_back(play(click, notices));
    pump(click->seconds + 1.5);
    EXPECT_EQ(notices, n);
}

TEST_F(SdlAudioTest, AnUnreadableSoundEndsAtOnce) {
    auto missing = std::make_shared<rt::SoundAsset>();
    missing->name = "missing";
    missing->file = "/nonexistent/missing.ogg";
    int notices = 0;
    play(missing, notices);
    pump(0.8);
    EXPECT_EQ(notices, 1);
}

}  // namespace
