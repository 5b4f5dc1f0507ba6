#include "runtime/testing/player.h"

#include <stdexcept>

#include "runtime/core/loader_slot.h"

namespace testing_player {

int RecordingAudio::start(const rt::SoundAsset& sound) {
    const int voice = static_cast<int>(voices_.size());
    voices_.push_back({voice, sound.name});
    return voice;
}

void RecordingAudio::halt(int voice) {
    if (voice >= 0 && voice < static_cast<int>(voices_.size())) voices_[static_cast<size_t>(voice)].halted = true;
}

void HeldModuleSource::fetch(const std::string& path, std::function<void(rt::LoadOutcome)> done) {
    requested_.push_back(path);
    pending_.emplace_back(path, std::move(done));
}

void HeldModuleSource::releaseAll() {
    auto batch = std::move(pending_);
    pending_.clear();
    for (auto& [path, done] : batch) done(reader_.read(path));
}

Player::Player(const std::filesystem::path& contentDir)
    : mixer_(audio_),
      reader_(content::ContentRoot(contentDir)),
      source_(reader_),
      stage_(std::make_shared<rt::Stage>(mixer_, source_)) {}

Player::~Player() {
    stage_->removeAllChildren();
}

rt::Clip& Player::startRoot(const std::string& modulePath) {
    auto outcome = reader_.read(modulePath);
    if (auto* err = std::get_if<std::string>(&outcome)) throw std::runtime_error(*err);
    std::string why;
    auto root = rt::placeModule(*stage_, *std::get<0>(outcome), why);
    if (!root) throw std::runtime_error(why);
    return *root;
}

void Player::settle() {
    for (int guard = 0; guard < 100 && (source_.pending() || stage_->hasNotices()); ++guard) {
        source_.releaseAll();
        stage_->deliverNotices();
    }
}

void Player::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!hold_) {
            source_.releaseAll();
            stage_->deliverNotices();
        }
        stage_->advanceFrame();
    }
}

void Player::moveTo(double x, double y) {
    stage_->pointerMove({x, y});
}
void Player::press() {
    stage_->pointerDown();
}
void Player::release() {
    stage_->pointerUp();
}

void Player::clickAt(double x, double y) {
    moveTo(x, y);
    press();
    release();
}

rt::Point Player::pointOn(rt::DisplayObject& obj) {
    const rt::Rect box = obj.boundsIn(nullptr);
    if (box.empty()) throw std::runtime_error("'" + obj.name() + "' has no size");
    for (int grid : {3, 9, 33}) {
        for (int j = 0; j < grid; ++j) {
            for (int i = 0; i < grid; ++i) {
                const rt::Point p{box.left + box.width() * (i + 0.5) / grid, box.top + box.height() * (j + 0.5) / grid};
                for (rt::DisplayObject* t = stage_->targetAt(p); t; t = t->parent())
                    if (t == &obj) return p;
            }
        }
    }
    throw std::runtime_error("'" + obj.name() + "' is not the topmost object anywhere");
}

void Player::clickOn(rt::DisplayObject& obj) {
    const rt::Point p = pointOn(obj);
    clickAt(p.x, p.y);
}

void Player::pressOn(rt::DisplayObject& obj) {
    const rt::Point p = pointOn(obj);
    moveTo(p.x, p.y);
    press();
}

void Player::dragTo(rt::DisplayObject& obj, double x, double y, int steps) {
    const rt::Point from = pointOn(obj);
    moveTo(from.x, from.y);
    press();
    for (int i = 1; i <= steps; ++i) moveTo(from.x + (x - from.x) * i / steps, from.y + (y - from.y) * i / steps);
    release();
}

void Player::finishSounds() {
    // The recorder numbers voices in order, and never reuses one.
    for (size_t i = 0; i < audio_.voices().size(); ++i)
        if (!audio_.voices()[i].halted) mixer_.voiceEnded(static_cast<int>(i));
}

std::vector<std::string> Player::soundsStarted() const {
    std::vector<std::string> out;
    for (const auto& r : mixer_.record())
        if (r.what == rt::SoundRecord::What::Started) out.push_back(r.sound);
    return out;
}

rt::DisplayObject* findPath(rt::DisplayObject& from, const std::string& path) {
    rt::DisplayObject* cur = &from;
    size_t start = 0;
    while (cur && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        auto* c = dynamic_cast<rt::Container*>(cur);
        cur = c ? c->findChild(part) : nullptr;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur;
}

}  // namespace testing_player
