// Decoding, the cache and the sum of the plays, without a real sound device.
#include "runtime/platform/playback.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <future>

#include "runtime/content/ogg_info.h"
#include "runtime/platform/mixer_device.h"

namespace platform {
namespace {

using Voices = std::vector<int>;

// "3x100" is three samples of 100.
Samples spelledOut(const std::string& file) {
    // stoi stops at the x, so the whole name yields the count and the part after the x the value.
    Samples samples(std::stoi(file), static_cast<std::int16_t>(std::stoi(file.substr(file.find('x') + 1))));
    return samples;
}

// Decoding runs apart from the caller, so this mixes until voice 0 reports its end, which also
// leaves the file in the cache. Call it with no other voice playing, as the mixing would use that
// voice up.
void playToEnd(Playback& playback, const std::string& file) {
    playback.start(0, file);
    Samples out(16);
    while (playback.mix(out).empty()) std::this_thread::yield();
}

TEST(Playback, SoundsHeardBeforeStartAtOnceAndAddUpWithoutWrapping) {
    Playback playback(spelledOut);
    for (const char* file : {"3x100", "1x32700"}) playToEnd(playback, file);
    playback.start(1, "3x100");
    playback.start(2, "1x32700");
    playback.start(3, "3x100");
    playback.start(4, "3x100");
    playback.halt(3);

    // First sample: 100 + 32700 + 100 is 32900, held at 32767. Second: 100 + 100, as voice 2 is
    // over. The next block has the third samples, 200, and then silence. Had the halted voice 3
    // played, these would be 300.
    Samples out(2);
    EXPECT_EQ(playback.mix(out), Voices{2});
    EXPECT_EQ(out, (Samples{32767, 200}));
    EXPECT_EQ(playback.mix(out), (Voices{1, 4}));
    EXPECT_EQ(out, (Samples{200, 0}));
    EXPECT_EQ(playback.mix(out), Voices{});
}

TEST(Playback, ADecodeUnderWayHoldsUpNeitherTheCallerNorTheOutput) {
    // entered tells the test that the decoder has reached 9x9, and released lets it go on. A
    // future can be taken from a promise once only, so 9x9 may be decoded just once.
    std::promise<void> entered, released;
    Playback playback([&](const std::string& file) {
        if (file == "9x9") {
            entered.set_value();
            released.get_future().wait();
        }
        return spelledOut(file);
    });
    playToEnd(playback, "1x5");
    playback.start(1, "9x9");
    entered.get_future().wait();
    // Already in the cache, so it needs no decoder and is heard while the decoder is blocked.
    playback.start(2, "1x5");
    Samples out(2);
    EXPECT_EQ(playback.mix(out), Voices{2});
    // Halted before its samples exist: the decode still finishes, but must not start the voice
    // afterwards.
    playback.halt(1);
    released.set_value();

    playToEnd(playback, "1x7");  // decoded after the halted one
    // Any 9 in the output or a report from voice 1 would mean that the halted sound had started
    // after all.
    EXPECT_EQ(playback.mix(out), Voices{});
    EXPECT_EQ(out, (Samples{0, 0}));
}

TEST(SoundCache, DropsTheSoundUsedLongestAgoAndNeverAllForOneTooLong) {
    // The limit of 10 counts samples. 4x1 and 4x2 fill 8, and 4x3 would make 12, so one has to go.
    // Looking up 4x1 counts as use, which leaves 4x2 as the oldest. 11x4 exceeds the limit alone,
    // so it is not kept and pushes nothing out.
    SoundCache cache(10);
    const auto add = [&](const char* file) { cache.add(file, std::make_shared<Samples>(spelledOut(file))); };
    add("4x1");
    add("4x2");
    ASSERT_TRUE(cache.find("4x1"));
    add("4x3");
    add("11x4");
    for (const char* kept : {"4x1", "4x3"}) EXPECT_TRUE(cache.find(kept)) << kept;
    for (const char* dropped : {"4x2", "11x4"}) EXPECT_FALSE(cache.find(dropped)) << dropped;
}

TEST(MixerDevice, DecodingKeepsLengthAndLevel) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const std::string file = PLATFORM_SOUNDS "/dui.ogg";
    const Samples samples = MixerDevice().decode(file);
    // One sample per time step is expected, so a second channel left in the data would double the
    // length and fail here.
    ASSERT_NEAR(double(samples.size()) / kSampleRate, content::oggVorbisSeconds(file).value_or(0), 0.01);
    EXPECT_GT(std::ranges::max(samples), 3000);
    // Bytes in the wrong order would be noise, which leaps from sample to sample.
    EXPECT_EQ(std::ranges::adjacent_find(samples, [](int a, int b) { return std::abs(a - b) > 15000; }), samples.end());
}

}  // namespace
}  // namespace platform
