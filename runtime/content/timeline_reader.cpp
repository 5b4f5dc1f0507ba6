/*
 * Reads a timeline from a module file into an rt::TimelineDef, failing on the value that breaks a
 * rule. Scenes and the stated frame count come first, since layers are checked against them. If
 * neither is given, the layers decide the length. Only then can open-ended keyframes be closed and
 * labels, actions and sounds be checked against the total. Placed items and sound names are left
 * to the TimelineContext, which knows the surrounding file.
 */
#include "runtime/content/timeline_reader.h"

#include <charconv>
#include <set>

namespace content {
namespace {

// The length of a keyframe that lasts up to the next one, or to the end, until that is known.
constexpr int kOpenEnded = 0;

// An open-ended keyframe counts as its first frame alone, the least it can cover.
int lastFrameOf(const rt::Keyframe& key) {
    return key.length == kOpenEnded ? key.start : key.end() - 1;
}

rt::Keyframe readKeyframe(Value key, TimelineContext& context) {
    key.allowOnly({"frame", "frames", "tween", "place"});
    rt::Keyframe out;
    out.start = key.required("frame").integer(1, limit::kFrames);
    const auto frames = key.find("frames");
    // A stated length is at least 1, so it cannot be mistaken for kOpenEnded.
    out.length = frames ? frames->integer(1, limit::kFrames) : kOpenEnded;
    if (const auto tween = key.find("tween")) {
        // Either a boolean or the name of an ease; a name also switches the tween on.
        out.tween = !tween->isBoolean() || tween->boolean();
        if (!tween->isBoolean())
            out.ease = tween->oneOf<rt::Ease>({{"linear", rt::Ease::Linear},
                                               {"in", rt::Ease::In},
                                               {"out", rt::Ease::Out},
                                               {"inOut", rt::Ease::InOut}});
    }
    if (const auto place = key.find("place")) out.items = context.readItems(*place);
    // On the next keyframe the two would become one instance.
    std::set<std::string_view> ids;
    for (const rt::PlacedItem& item : out.items)
        if (!ids.insert(item.id).second) key.required("place").fail("two items have the id \"" + item.id + "\"");
    return out;
}

rt::TimelineLayer readLayer(Value layer, int lastFrame, TimelineContext& context) {
    layer.allowOnly({"name", "keys", "place"});
    rt::TimelineLayer out;
    if (const auto name = layer.find("name")) out.name = name->name();
    const auto place = layer.find("place"), keys = layer.find("keys");
    if (place && keys) layer.fail("a layer has either place or keys");
    if (place) {
        rt::Keyframe& whole = out.keyframes.emplace_back();
        // One keyframe stands for the whole layer; closeOpenEnds later stretches it to the last
        // frame.
        whole.length = kOpenEnded;
        whole.items = context.readItems(*place);
    }
    if (keys)
        for (const Value& key : keys->elements()) {
            rt::Keyframe next = readKeyframe(key, context);
            // Gaps are allowed, overlaps are not. After a keyframe at 1 with 5 frames the next may
            // start at 6 or later; after an open-ended one at 1, at 2 or later.
            if (!out.keyframes.empty() && next.start <= lastFrameOf(out.keyframes.back()))
                key.required("frame").fail("keyframes must follow one another without overlapping");
            if (lastFrameOf(next) > lastFrame)
                key.fail("keyframe runs past the last frame " + std::to_string(lastFrame));
            out.keyframes.push_back(std::move(next));
        }
    return out;
}

std::vector<rt::SceneDef> readScenes(Value scenes) {
    std::vector<rt::SceneDef> out;
    std::set<std::string> names;
    int first = 1;
    for (const Value& scene : scenes.elements()) {
        scene.allowOnly({"name", "frames"});
        const Value name = scene.required("name");
        if (!names.insert(name.name()).second) name.fail("two scenes of one name");
        // Here first is the scene's starting frame on the whole timeline. Scenes of 10 and 5
        // frames start at 1 and 11 and leave first at 16, so first - 1 is the total so far, 15.
        out.push_back({name.name(), first, scene.required("frames").integer(1, limit::kFrames)});
        first += out.back().count;
        if (first - 1 > limit::kFrames) scene.fail("more than " + std::to_string(limit::kFrames) + " frames in all");
    }
    if (out.empty()) scenes.fail("expected at least one scene");
    return out;
}

// The frame count that `frames` or the scenes state, if any.
std::optional<int> statedFrames(Value timeline, const std::vector<rt::SceneDef>& scenes) {
    std::optional<int> stated;
    if (const auto frames = timeline.find("frames")) stated = frames->integer(1, limit::kFrames);
    // No scenes here means the key was absent, as readScenes refuses an empty list.
    if (scenes.empty()) return stated;
    // The last frame of the last scene is the sum of them all: 11 + 5 - 1 = 15.
    const int sum = scenes.back().first + scenes.back().count - 1;
    if (stated && stated != sum) timeline.required("scenes").fail("the scenes do not add up to the frame count");
    return sum;
}

// Keyframes are in order, so the last of each layer is enough. A timeline without any keyframes
// still gets one frame.
int lastFrameShown(const std::vector<rt::TimelineLayer>& layers) {
    int last = 1;
    for (const rt::TimelineLayer& layer : layers)
        if (!layer.keyframes.empty()) last = std::max(last, lastFrameOf(layer.keyframes.back()));
    return last;
}

void closeOpenEnds(std::vector<rt::Keyframe>& keys, int totalFrames) {
    // With 20 frames in all, open-ended keyframes at 1 and 10 get the lengths 10 - 1 = 9 and 21 -
    // 10 = 11.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].length == kOpenEnded)
            keys[i].length = (i + 1 < keys.size() ? keys[i + 1].start : totalFrames + 1) - keys[i].start;
}

// Reads {"12": cue or [cues], ...}.
template <class Cue, class ReadCue>
void readCues(Value byFrame, int totalFrames, std::map<int, std::vector<Cue>>& out, ReadCue readCue) {
    for (const auto& [key, cues] : byFrame.members()) {
        const char* end = key.data() + key.size();
        int frame = 0;
        // The whole key must be digits, so "12a" fails on the end pointer. An empty or overflowing
        // number leaves frame at 0 and fails the range test. Different spellings of one number,
        // such as "7" and "07", add to the same frame.
        if (std::from_chars(key.data(), end, frame).ptr != end || frame < 1 || frame > totalFrames)
            cues.fail("expected a frame number 1.." + std::to_string(totalFrames));
        for (const Value& cue : cues.oneOrMore(limit::kCuesPerFrame)) out[frame].push_back(readCue(cue));
    }
}

}  // namespace

rt::TimelineDef readTimeline(Value timeline, TimelineContext& context) {
    timeline.allowOnly({"frames", "scenes", "labels", "actions", "sounds", "layers"});
    rt::TimelineDef out;
    if (const auto scenes = timeline.find("scenes")) out.scenes = readScenes(*scenes);
    const std::optional<int> stated = statedFrames(timeline, out.scenes);
    if (const auto layers = timeline.find("layers"))
        for (const Value& layer : layers->elements(limit::kLayers))
            out.layers.push_back(readLayer(layer, stated.value_or(limit::kFrames), context));
    out.totalFrames = stated.value_or(lastFrameShown(out.layers));
    for (rt::TimelineLayer& layer : out.layers) closeOpenEnds(layer.keyframes, out.totalFrames);

    if (const auto labels = timeline.find("labels"))
        for (const auto& [label, frame] : labels->members()) out.labels[label] = frame.integer(1, out.totalFrames);
    if (const auto actions = timeline.find("actions"))
        readCues(*actions, out.totalFrames, out.actions, [](Value action) {
            return action.oneOf<rt::FrameAction>({{"stop", rt::FrameAction::Stop}, {"play", rt::FrameAction::Play}});
        });
    if (const auto sounds = timeline.find("sounds"))
        readCues(*sounds, out.totalFrames, out.sounds, [&](Value name) { return context.readSoundName(name); });
    out.finish();
    return out;
}

}  // namespace content
