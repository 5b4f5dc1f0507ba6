#include "runtime/platform/sdl_audio.h"

#include <SDL_mixer.h>

#include <array>
#include <atomic>

#include "runtime/platform/sdl_events.h"

namespace platform {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 1024;

// The voice playing on each channel, -1 for none. The channel-finished
// callback takes it (also on halt and reuse, where we have set it to -1 first).
std::array<std::atomic<int>, kMaxChannels> g_voiceOn;

// Runs on the audio thread with the mixer locked, or inside a halt call:
// never call the mixer here, only post.
void channelFinished(int channel) {
    if (channel < 0 || channel >= kMaxChannels) return;
    const int voice = g_voiceOn[size_t(channel)].exchange(-1);
    if (voice < 0) return;
    SDL_Event e{};
    e.type = soundEndedEvent();
    e.user.code = voice;
    SDL_PushEvent(&e);
}

// Nobody hears the dummy driver: a longer buffer wakes its thread half as often.
bool openMixer(bool dummy) {
    return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, dummy ? 4096 : 2048) == 0;
}

}  // namespace

void SdlAudio::ChunkRelease::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}

SdlAudio::SdlAudio(Driver driver) {
    for (auto& v : g_voiceOn) v.store(-1);
    if (driver == Driver::Dummy) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && openMixer(driver == Driver::Dummy);
    if (!ok) {
        // SDL does not fall back by itself when no device opens.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && openMixer(true);
    }
    open_ = ok;
    if (!ok) return;
    Mix_Init(MIX_INIT_OGG);
    if (const char* name = SDL_GetCurrentAudioDriver()) driver_ = name;
    dummy_ = driver_ == "dummy";
    channels_ = Mix_AllocateChannels(kFirstChannels);
    Mix_ChannelFinished(channelFinished);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        for (auto& v : g_voiceOn) v.store(-1);
        Mix_HaltChannel(-1);
        Mix_ChannelFinished(nullptr);
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second.get();
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) return nullptr;  // not cached: a later attempt may read it
    chunks_.emplace(file, std::unique_ptr<Mix_Chunk, ChunkRelease>(c));
    return c;
}

int SdlAudio::freeChannel() {
    for (;;) {
        // Free: not playing, and the last play's callback has run.
        for (int ch = 0; ch < channels_; ++ch)
            if (g_voiceOn[size_t(ch)].load() < 0 && !Mix_Playing(ch)) return ch;
        if (channels_ >= kMaxChannels) return -1;
        channels_ = Mix_AllocateChannels(std::min(kMaxChannels, channels_ * 2));
    }
}

int SdlAudio::start(const rt::SoundAsset& sound) {
    const int voice = nextVoice_++;
    Mix_Chunk* c = open_ ? chunk(sound.file) : nullptr;
    const int ch = c ? freeChannel() : -1;
    if (ch >= 0) {
        g_voiceOn[size_t(ch)].store(voice);
        if (Mix_PlayChannel(ch, c, 0) == ch) {
            channelOf_[voice] = ch;
            return voice;
        }
        g_voiceOn[size_t(ch)].store(-1);
    }
    // Nothing can be played: the play is over at once, as an empty sound's would be.
    SDL_Event e{};
    e.type = soundEndedEvent();
    e.user.code = voice;
    SDL_PushEvent(&e);
    return voice;
}

void SdlAudio::halt(int voice) {
    auto it = channelOf_.find(voice);
    if (it == channelOf_.end()) return;
    const int ch = it->second;
    channelOf_.erase(it);
    int expected = voice;
    if (g_voiceOn[size_t(ch)].compare_exchange_strong(expected, -1))
        Mix_HaltChannel(ch);
    else
        halted_.insert(voice);  // it ended just now: drop the end event that is on its way
}

int SdlAudio::endedVoice(const SDL_Event& e) {
    const int voice = e.user.code;
    if (halted_.erase(voice)) return -1;
    channelOf_.erase(voice);
    return voice;
}

}  // namespace platform
