#pragma once
// Rules on where things lie on the built page. They go by bounding boxes, as the games do.
#include "tools/check_content/page.h"

namespace check {

// None of `these` touches any of `those`, other than itself.
void requireApart(Page& page, const Instances& these, const Instances& those);
// The straight line between the origins of two items crosses none of the other `items`.
void requireClearLine(Page& page, const Instance& from, const Instance& to, const Instances& items);
// With its origin on the origin of any one target, a piece touches no other target.
void requireCleanSnaps(Page& page, const Instances& pieces, const Instances& targets);
// The drawing leaves its own origin uncovered, so that clicks pass through a pen cursor.
void requireFreeOrigin(Page& page, const Instance& cursor);

}  // namespace check
