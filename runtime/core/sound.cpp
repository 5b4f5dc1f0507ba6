/*
 * Keeps the plays in progress in a map from the device's voice number to a shared channel. A
 * channel enters it in play() and leaves it through stop(), which halts the device and tells no
 * listener, or through voiceEnded(), which sends SoundEnd. Both clear the channel's mixer pointer,
 * which is what playing() tests.
 */
#include "runtime/core/sound.h"

namespace rt {

void SoundChannel::stop() {
    if (mixer_) mixer_->stop(*this);
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const SoundAsset> sound, const ModuleScript* owner) {
    if (sound->speech)
        for (const auto& earlier : playingChannels())
            if (earlier->sound().speech) stop(*earlier);
    auto channel = std::make_shared<SoundChannel>();
    channel->mixer_ = this;
    channel->voice_ = device_.start(*sound);
    channel->sound_ = std::move(sound);
    channel->owner_ = owner;
    byVoice_[channel->voice_] = channel;
    return channel;
}

void Mixer::stop(SoundChannel& channel) {
    if (!channel.playing()) return;
    const int voice = channel.voice_;
    // The voice is copied and the pointer cleared first, since the erase may destroy the channel.
    channel.mixer_ = nullptr;
    device_.halt(voice);
    byVoice_.erase(voice);
}

void Mixer::stopAll() {
    for (const auto& channel : playingChannels()) stop(*channel);
}

void Mixer::stopOwnedBy(const ModuleScript* owner) {
    for (const auto& channel : playingChannels())
        if (channel->owner_ == owner) stop(*channel);
}

void Mixer::voiceEnded(int voice) {
    // The extracted node keeps the channel alive while its listeners run.
    const auto ended = byVoice_.extract(voice);
    if (!ended) return;
    ended.mapped()->mixer_ = nullptr;
    ended.mapped()->listeners_.dispatch({.type = EventType::SoundEnd});
}

std::vector<std::shared_ptr<SoundChannel>> Mixer::playingChannels() const {
    std::vector<std::shared_ptr<SoundChannel>> channels;
    channels.reserve(byVoice_.size());
    for (const auto& [voice, channel] : byVoice_) channels.push_back(channel);
    return channels;
}

}  // namespace rt
