#pragma once
// A placed clip whose origin is kept on the pointer. The system cursor stays as it is, and so does the clip's pointer
// input: its drawing must leave its origin free for clicks to reach what lies beneath.
#include "runtime/core/component.h"

namespace course {

class PenCursor : public rt::Component {
public:
    using Component::Component;

    // Raises the clip to the top of the module; from the next frame on it follows, in place of any clip before it.
    void follow(rt::DisplayObject& pen);
    // Leaves the clip where it is.
    void stop();

private:
    void gensui();

    rt::ObjectPtr pen_;
};

}  // namespace course
