/*
 * Completes a timeline after it is built and looks up its labels, scenes and keyframes. finish()
 * has to run before sceneAt(), which relies on there being at least one scene, and before anything
 * reads the lives.
 */
#include "runtime/core/timeline.h"

#include <algorithm>
#include <cmath>

namespace rt {

double applyEase(Ease e, double t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - (1 - t) * (1 - t);
        case Ease::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

void TimelineDef::finish() {
    if (scenes.empty()) scenes.push_back({"Scene 1", 1, totalFrames});
    // Counts on across the layers, so no two layers share a life.
    int nextLife = 0;
    for (auto& layer : layers) {
        const Keyframe* prev = nullptr;
        for (auto& key : layer.keyframes) {
            key.lives.assign(key.items.size(), -1);
            for (size_t i = 0; i < key.items.size(); ++i) {
                const auto& item = key.items[i];
                // Only a keyframe that ends just where this one starts passes lives on. After one
                // with start 1 and length 10, a keyframe at 11 continues items of the same id and
                // symbol, but one at 12 gives them new lives.
                if (prev && prev->end() == key.start) {
                    for (size_t j = 0; j < prev->items.size(); ++j) {
                        if (prev->items[j].id == item.id && prev->items[j].symbol == item.symbol) {
                            key.lives[i] = prev->lives[j];
                            break;
                        }
                    }
                }
                if (key.lives[i] < 0) key.lives[i] = nextLife++;
            }
            prev = &key;
        }
    }
}

int TimelineDef::labelFrame(const std::string& label) const {
    auto it = labels.find(label);
    return it == labels.end() ? 0 : it->second;
}

const SceneDef* TimelineDef::scene(const std::string& name) const {
    for (const auto& s : scenes)
        if (s.name == name) return &s;
    return nullptr;
}

const SceneDef& TimelineDef::sceneAt(int frame) const {
    for (const auto& s : scenes)
        if (frame >= s.first && frame < s.first + s.count) return s;
    return scenes.back();
}

const Keyframe* TimelineDef::keyframeAt(int layer, int frame) const {
    const auto& keys = layers[static_cast<size_t>(layer)].keyframes;
    // The ends ascend with the keyframes, so the first end beyond the frame is the only candidate.
    // In a gap that keyframe starts too late, and the result is nullptr.
    const auto key = std::ranges::upper_bound(keys, frame, {}, &Keyframe::end);
    return key != keys.end() && key->start <= frame ? &*key : nullptr;
}

}  // namespace rt
