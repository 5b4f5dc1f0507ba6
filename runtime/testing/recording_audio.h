#pragma once
// A sound output that only takes notes, and whose time passes by frames.
#include <string>
#include <vector>

#include "runtime/core/sound.h"

namespace testing_player {

struct Play {
    enum class State { Playing, Stopped, Completed };
    std::string name;  // in the module's library
    std::string stem;  // the file's name without folder and extension
    double secondsLeft = 0;
    State state = State::Playing;
};

class RecordingAudio : public rt::AudioDevice {
public:
    int start(const rt::SoundAsset& sound) override;
    void halt(int voice) override;
    // Returns the voices whose plays end within that time.
    std::vector<int> pass(double seconds);
    const std::vector<Play>& plays() const { return plays_; }

private:
    std::vector<Play> plays_;  // by voice
};

}  // namespace testing_player
