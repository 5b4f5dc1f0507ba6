/*
 * Checks the definition of the root timeline frame by frame, without playing it, and reports
 * through Page::error. placedOn() finds the items of a name on one frame, faultOf() turns that
 * into a message or an empty string, and the rules on instances loop over a range whose end comes
 * from lastOf(). The rules keep no state of their own between calls, but requireSound() adds to a
 * set held by the page.
 */
#include "tools/check_content/timeline_rules.h"

#include <map>
#include <optional>

namespace check {
namespace {

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

std::string wordFor(Kind kind) {
    switch (kind) {
        case Kind::Button: return "a button";
        case Kind::Clip: return "a clip";
        case Kind::Text: return "a text field";
        default: return "an instance";
    }
}

Kind kindOf(const rt::SymbolDef& symbol) {
    switch (symbol.kind) {
        case rt::SymbolKind::Button: return Kind::Button;
        case rt::SymbolKind::Clip: return Kind::Clip;
        case rt::SymbolKind::Text: return Kind::Text;
        default: return Kind::Any;
    }
}

// "3", "3..9", "3..9, 12".
std::string listOf(const std::vector<int>& frames) {
    std::string list;
    // first and last bound one run of consecutive frames, and ++last steps to the next run. For 3,
    // 4, 5, 9 the runs are 3..5 and 9. The frames must ascend without repeats; an empty list gives
    // an empty string.
    for (std::size_t first = 0, last = 0; first < frames.size(); first = ++last) {
        while (last + 1 < frames.size() && frames[last + 1] == frames[last] + 1) ++last;
        list += (first ? ", " : "") + std::to_string(frames[first]);
        if (last > first) list += ".." + std::to_string(frames[last]);
    }
    return list;
}

std::string listOf(const Strings& names) {
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ", ") + quoted(name);
    return list;
}

struct Placed {
    std::pair<int, int> identity;  // layer and life
    const rt::PlacedItem* item;
};

std::vector<Placed> placedOn(const rt::TimelineDef& timeline, const std::string& name, int frame) {
    std::vector<Placed> found;
    for (int layer = 0; layer < std::ssize(timeline.layers); ++layer) {
        const rt::Keyframe* keyframe = timeline.keyframeAt(layer, frame);
        // lives runs parallel to items, so the same index reads both. A layer without a keyframe
        // here is skipped.
        for (std::size_t i = 0; keyframe && i < keyframe->items.size(); ++i)
            if (keyframe->items[i].name == name) found.push_back({{layer, keyframe->lives[i]}, &keyframe->items[i]});
    }
    return found;
}

int lastOf(const Page& page, Frames frames) {
    // An open end never falls before the first frame: Frames{7, kLastFrame} on a timeline of 5
    // frames ends at 7, so frame 7 is still checked instead of the loop passing without a look.
    return frames.last == kLastFrame ? std::max(frames.first, page.timeline().totalFrames) : frames.last;
}

// What is wrong with the instance at `path` on one frame of a timeline; empty when nothing is.
std::string faultOf(const rt::Library& library, const rt::TimelineDef& timeline, int frame, const std::string& path,
                    Kind kind) {
    const std::size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    const auto found = placedOn(timeline, name, frame);
    // While more of the path follows, this name must be a clip, whatever kind is wanted at the
    // end.
    if (found.empty())
        return "missing: expected " + wordFor(slash == path.npos ? kind : Kind::Clip) + " named " + quoted(name);
    if (found.size() > 1) return quoted(name) + " is placed more than once";

    const rt::SymbolDef& symbol = *library.symbol(found[0].item->symbol);
    if (slash != path.npos) {
        if (kindOf(symbol) != Kind::Clip) return quoted(name) + " is not a clip";
        // The inner names are resolved in the library that defines the clip, which need not be the
        // one searched here. Each level drops one name from the path, and the wanted kind applies
        // to the last.
        return faultOf(*library.definerOf(found[0].item->symbol), *symbol.timeline, 1, path.substr(slash + 1), kind);
    }
    // Kind::Any is also what kindOf() gives for a symbol that is no button, clip or text field, so
    // such a symbol meets only a request for Any.
    if (kind == Kind::Any || kind == kindOf(symbol)) return "";
    return "expected " + wordFor(kind) + ", found " +
           (kindOf(symbol) == Kind::Any ? "a drawing" : wordFor(kindOf(symbol)));
}

void wrongFrameCount(Page& page, const std::string& expected) {
    page.error("/root/frames",
               "expected " + expected + " frames, found " + std::to_string(page.timeline().totalFrames));
}

}  // namespace

void requireInstance(Page& page, const std::string& path, Kind kind, Frames on) {
    // Keyed by message: the same fault on frames 3, 4, 5 and 9 becomes one error, while a
    // different fault on frame 6 gets its own.
    std::map<std::string, std::vector<int>> faults;
    for (int frame = on.first; frame <= lastOf(page, on); ++frame)
        if (auto fault = faultOf(page.library(), page.timeline(), frame, path, kind); !fault.empty())
            faults[fault].push_back(frame);
    for (const auto& [fault, frames] : faults) page.error(path, fault + " on frame " + listOf(frames));
}

void requireNumbered(Page& page, const std::string& prefix, int first, int last, Kind kind, Frames on) {
    // With first above last nothing is checked.
    for (int number = first; number <= last; ++number) requireInstance(page, prefix + std::to_string(number), kind, on);
}

void requireAbsent(Page& page, const std::string& name, Frames on) {
    std::vector<int> frames;
    for (int frame = on.first; frame <= lastOf(page, on); ++frame)
        if (!placedOn(page.timeline(), name, frame).empty()) frames.push_back(frame);
    if (!frames.empty()) page.error(name, "must not be placed on frame " + listOf(frames));
}

void requireSameInstance(Page& page, const std::string& name, Frames over) {
    // This reports gaps and duplicates, which is why the loop below can stop at the first gap
    // without a word.
    requireInstance(page, name, Kind::Any, over);
    std::optional<std::pair<int, int>> before;
    for (int frame = over.first; frame <= lastOf(page, over); ++frame) {
        const auto found = placedOn(page.timeline(), name, frame);
        if (found.empty()) return;
        if (before && *before != found[0].identity)
            page.error(name, "placed anew on frame " + std::to_string(frame) +
                                 ": it must stay one instance (same layer, same symbol, no gap)");
        // Comparing with the frame just before reports a replacement once, not again on every
        // frame after it.
        before = found[0].identity;
    }
}

void requireFrames(Page& page, int count) {
    if (page.timeline().totalFrames != count) wrongFrameCount(page, std::to_string(count));
}

void requireFramesAtLeast(Page& page, int count) {
    if (page.timeline().totalFrames < count) wrongFrameCount(page, "at least " + std::to_string(count));
}

void requireLabels(Page& page, const Strings& inOrder) {
    int previous = 0;
    for (const auto& label : inOrder) {
        const int frame = page.timeline().labelFrame(label);
        if (frame == 0)
            page.error("/root/labels", "missing label " + quoted(label));
        else if (frame <= previous)
            page.error("/root/labels/" + label,
                       "on frame " + std::to_string(frame) + ", expected after frame " + std::to_string(previous));
        // The highest frame so far is kept: with labels on 5, 3 and 4, both 3 and 4 are reported
        // as not after 5. A missing label counts as 0 and leaves it unchanged.
        previous = std::max(previous, frame);
    }
}

void requireScenes(Page& page, const Strings& inOrder) {
    Strings found;
    for (const auto& scene : page.timeline().scenes) found.push_back(scene.name);
    // Order and number count too: the right names in another order are an error.
    if (found != inOrder) page.error("/root/scenes", "expected " + listOf(inOrder) + ", found " + listOf(found));
}

void requireSound(Page& page, const std::string& name) {
    // A sound that is found is noted by its file, not by the name the code uses.
    if (const auto sound = page.library().sound(name))
        page.soundsOfCode().insert(sound->file);
    else
        page.error("/sounds/" + name, "missing sound");
}

}  // namespace check
