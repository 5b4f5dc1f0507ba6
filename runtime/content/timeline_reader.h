#pragma once
// Timelines, as module files write them.
#include "runtime/content/json_file.h"
#include "runtime/core/timeline.h"

namespace content {

// The parts of a timeline that refer to the file around it.
class TimelineContext {
public:
    virtual ~TimelineContext() = default;
    virtual std::vector<rt::PlacedItem> readItems(Value list) = 0;
    virtual std::string readSoundName(Value name) = 0;
};

rt::TimelineDef readTimeline(Value timeline, TimelineContext& context);

}  // namespace content
