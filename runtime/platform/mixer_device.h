#pragma once
// SDL_mixer's sound device, open for as long as this object lives. There can be only one at a time.
#include <string>

#include "runtime/platform/samples.h"

namespace platform {

class MixerDevice {
public:
    // Where no sound device opens, SDL's dummy driver stands in: the program runs silently, and plays still take
    // their time.
    MixerDevice();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool isOpen() const { return open_; }
    // A sound file in the device's format; empty when it cannot be read. Safe on any thread.
    Samples decode(const std::string& file) const;

private:
    bool open_ = false;
};

}  // namespace platform
