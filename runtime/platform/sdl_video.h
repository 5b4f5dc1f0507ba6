#pragma once
// SDL's video subsystem, on a display that can be seen.

namespace platform {

class SdlVideo {
public:
    // Throws std::runtime_error when there is no display.
    SdlVideo();
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

}  // namespace platform
