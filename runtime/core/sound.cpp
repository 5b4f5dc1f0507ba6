#include "runtime/core/sound.h"

namespace rt {
namespace {
constexpr size_t kRecordLimit = 10000;
}

void SoundChannel::stop() {
    if (mixer_ && playing_) mixer_->stop(*this);
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const SoundAsset> sound, const void* owner) {
    if (sound->speech)
        for (const auto& earlier : playingChannels())
            if (earlier->sound().speech) stop(*earlier);
    auto ch = std::make_shared<SoundChannel>();
    ch->mixer_ = this;
    ch->id_ = nextId_++;
    ch->sound_ = std::move(sound);
    ch->owner_ = owner;
    ch->voice_ = device_.start(*ch->sound_);
    if (ch->voice_ < 0) {
        ch->playing_ = false;  // no voice to be had: a silent play that never ends
        return ch;
    }
    if (auto old = byVoice_.find(ch->voice_); old != byVoice_.end()) old->second->playing_ = false;
    byVoice_[ch->voice_] = ch;
    note(SoundRecord::What::Started, *ch);
    return ch;
}

void Mixer::stop(SoundChannel& channel) {
    if (!channel.playing_) return;
    channel.playing_ = false;
    device_.halt(channel.voice_);
    byVoice_.erase(channel.voice_);
    note(SoundRecord::What::Stopped, channel);
}

void Mixer::stopAll() {
    auto all = byVoice_;
    for (auto& [voice, ch] : all) stop(*ch);
}

void Mixer::stopOwnedBy(const void* owner) {
    auto all = byVoice_;
    for (auto& [voice, ch] : all)
        if (ch->owner_ == owner) stop(*ch);
}

void Mixer::voiceEnded(int voice) {
    auto it = byVoice_.find(voice);
    if (it == byVoice_.end()) return;
    auto ch = it->second;
    byVoice_.erase(it);
    ch->playing_ = false;
    note(SoundRecord::What::Completed, *ch);
    ch->complete_.notify();
}

std::vector<std::shared_ptr<SoundChannel>> Mixer::playingChannels() const {
    std::vector<std::shared_ptr<SoundChannel>> out;
    for (const auto& [voice, ch] : byVoice_) out.push_back(ch);
    return out;
}

void Mixer::note(SoundRecord::What w, const SoundChannel& c) {
    if (record_.size() >= kRecordLimit) record_.erase(record_.begin(), record_.begin() + kRecordLimit / 2);
    record_.push_back({w, c.sound_->name, c.id_});
}

}  // namespace rt
