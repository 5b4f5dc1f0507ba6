/*
 * Keeps a record of each sound started and counts its seconds down as time is passed in. A voice
 * is an index into plays_, so records stay in place after they end.
 */
#include "runtime/testing/recording_audio.h"

#include <filesystem>

namespace testing_player {

int RecordingAudio::start(const rt::SoundAsset& sound) {
    plays_.push_back({sound.name, std::filesystem::path(sound.file).stem().string(), sound.seconds});
    return static_cast<int>(plays_.size()) - 1;
}

void RecordingAudio::halt(int voice) {
    plays_.at(voice).state = Play::State::Stopped;
}

std::vector<int> RecordingAudio::pass(double seconds) {
    std::vector<int> ended;
    for (size_t voice = 0; voice < plays_.size(); ++voice) {
        Play& play = plays_[voice];
        // A halted play is skipped, so it is not reported as ended too.
        if (play.state != Play::State::Playing) continue;
        play.secondsLeft -= seconds;
        if (play.secondsLeft > 0) continue;
        play.state = Play::State::Completed;
        ended.push_back(static_cast<int>(voice));
    }
    return ended;
}

}  // namespace testing_player
