/*
 * Decodes a whole Ogg Vorbis file into mono 16-bit samples at kSampleRate. Blocks from vorbisfile
 * go into an SDL audio stream as they are read, and the converted sound is taken out in one piece
 * at the end.
 */
#include "runtime/platform/ogg_decoder.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <memory>

namespace platform {

Samples decodeOgg(const std::string& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) return {};
    // Made only after a successful open, since a failed one leaves nothing to clear.
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&ogg, ov_clear);
    const vorbis_info& info = *ov_info(&ogg, -1);
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
        SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(info.channels), static_cast<int>(info.rate), AUDIO_S16SYS,
                           1, kSampleRate),
        SDL_FreeAudioStream);
    if (!converter) return {};

    std::array<char, 8192> block{};
    while (true) {
        const long bytes =
            ov_read(&ogg, block.data(), block.size(), /*bigendianp=*/0, /*word=*/2, /*sgned=*/1, /*bitstream=*/nullptr);
        // Zero is the end of the file and a negative value an error; what was decoded before
        // either is kept.
        if (bytes <= 0 || SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(bytes)) != 0) break;
    }
    // The converter may hold back input for resampling; without the flush the sound's last samples
    // would be missing.
    SDL_AudioStreamFlush(converter.get());
    const int bytes = SDL_AudioStreamAvailable(converter.get());
    Samples samples(bytes / sizeof(Samples::value_type));
    SDL_AudioStreamGet(converter.get(), samples.data(), bytes);
    return samples;
}

}  // namespace platform
