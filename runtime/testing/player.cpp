/*
 * Drives a stage by hand: frames, sounds and pointer input all become turns that go through take,
 * which counts those that ask for a redraw. The pointer's place is kept between calls, so a press
 * or release happens where the last move left it. The longer gestures are built from these, and
 * aim by asking the stage what lies on top at points of a grid.
 */
#include "runtime/testing/player.h"

#include <limits>
#include <stdexcept>

namespace testing_player {

// stage_ is declared after the mixer, source, families and debug lines it is given, so they exist
// before it and outlive this reference to it.
Player::Player(const std::filesystem::path& contentDir, rt::FamilyTable families)
    : reader_(content::ContentRoot(contentDir)),
      families_(std::move(families)),
      stage_(std::make_shared<rt::Stage>(mixer_, source_, families_,
                                         [this](const std::string& line) { debugLines_.push_back(line); })) {}

rt::Clip& Player::startRoot(const std::string& modulePath) {
    return rt::startRoot(*stage_, reader_.read(modulePath));
}

void Player::take(const rt::Turn& turn) {
    if (rt::takeTurn(*stage_, turn)) ++redraws_;
}

void Player::step(int frames) {
    for (int i = 0; i < frames; ++i)
        take({.frameDue = true, .endedVoices = audio_.pass(1.0 / rt::kFramesPerSecond), .loadsFinished = !hold_});
}

void Player::settle() {
    constexpr int kLongestChain = 100;  // of loads that start loads
    // A delivered notice can start another load, so both are checked. After 100 turns the loop
    // simply ends, so an endless chain can't hang a test.
    for (int i = 0; i < kLongestChain && (source_.pending() > 0 || stage_->hasNotices()); ++i)
        take({.loadsFinished = true});
}

void Player::point(rt::PointerInput::Kind kind) {
    take({.pointer = {{kind, pointer_}}});
}

void Player::moveTo(rt::Point to) {
    pointer_ = to;
    point(rt::PointerInput::Kind::Move);
}

void Player::press() {
    point(rt::PointerInput::Kind::Press);
}

void Player::release() {
    point(rt::PointerInput::Kind::Release);
}

void Player::clickAt(double x, double y) {
    moveTo(x, y);
    press();
    release();
}

std::optional<rt::Point> Player::findPointOn(rt::DisplayObject& object) {
    const rt::Rect box = object.boundsIn(nullptr);
    if (box.empty()) return std::nullopt;
    const auto onStage = rt::Rect::fromXYWH(0, 0, rt::Stage::kWidth, rt::Stage::kHeight);
    // The middle is tried first, then finer grids: with 3, a box 90 wide from 0 is tried at 15, 45
    // and 75.
    for (const int grid : {1, 3, 9, 33}) {
        for (int j = 0; j < grid; ++j) {
            for (int i = 0; i < grid; ++i) {
                const rt::Point p{box.left + box.width() * (i + 0.5) / grid, box.top + box.height() * (j + 0.5) / grid};
                if (onStage.contains(p) && object.holds(*stage_->targetAt(p))) return p;
            }
        }
    }
    // A free spot narrower than the finest grid's spacing, 1/33 of the box, can be missed.
    return std::nullopt;
}

rt::Point Player::pointOn(rt::DisplayObject& object) {
    if (const auto point = findPointOn(object)) return *point;
    throw std::runtime_error("'" + object.name() + "' is not the topmost object anywhere");
}

void Player::clickOn(rt::DisplayObject& object) {
    pressOn(object);
    release();
}

void Player::pressOn(rt::DisplayObject& object) {
    moveTo(pointOn(object));
    press();
}

void Player::dragBetween(rt::Point from, rt::Point to) {
    moveTo(from);
    press();
    for (const double share : {0.25, 0.5, 0.75}) moveTo(rt::lerp(from, to, share));
    moveTo(to);
    release();
}

void Player::finishSounds() {
    // Taking infinity from any finite remaining time leaves it below zero, so all playing sounds
    // complete in this one pass.
    take({.endedVoices = audio_.pass(std::numeric_limits<double>::infinity())});
}

std::vector<std::string> Player::soundsStarted() const {
    std::vector<std::string> names;
    for (const Play& play : plays()) names.push_back(play.name);
    return names;
}

rt::DisplayObject* findPath(rt::DisplayObject& from, std::string_view path) {
    // Without a slash, find gives npos and substr takes the whole rest as the last name.
    const size_t slash = path.find('/');
    const auto* container = dynamic_cast<rt::Container*>(&from);
    rt::DisplayObject* child = container ? container->findChild(path.substr(0, slash)) : nullptr;
    return child && slash != std::string_view::npos ? findPath(*child, path.substr(slash + 1)) : child;
}

}  // namespace testing_player
