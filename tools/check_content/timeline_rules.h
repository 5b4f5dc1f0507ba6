#pragma once
// Rules on what a module's file places and names. They report what is wrong and go on.
#include <string>

#include "tools/check_content/page.h"

namespace check {

enum class Kind { Any, Button, Clip, Text };

inline constexpr int kLastFrame = 0;

// Frames of the root timeline, both ends included; Frames{7} is frame 7 alone.
struct Frames {
    int first = 1;
    int last = first;
};
inline constexpr Frames kAllFrames{1, kLastFrame};

// One instance of that name and kind on each of the frames. In a path ("penmc/color_mc"), each inner name is looked
// for on frame 1 of the clip around it.
void requireInstance(Page& page, const std::string& path, Kind kind, Frames on = {});
// The same for prefix+first ... prefix+last.
void requireNumbered(Page& page, const std::string& prefix, int first, int last, Kind kind, Frames on = {});
// No instance of that name on any of the frames.
void requireAbsent(Page& page, const std::string& name, Frames on = kAllFrames);
// The instance stays one object over the frames, so that its listeners survive.
void requireSameInstance(Page& page, const std::string& name, Frames over);

void requireFrames(Page& page, int count);
void requireFramesAtLeast(Page& page, int count);
// The labels exist, each on a later frame than the one before.
void requireLabels(Page& page, const Strings& inOrder);
// The scenes are exactly these.
void requireScenes(Page& page, const Strings& inOrder);
// A library sound that the family's code plays by name.
void requireSound(Page& page, const std::string& name);

}  // namespace check
