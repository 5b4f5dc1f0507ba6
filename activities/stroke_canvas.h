#pragma once
// Free-hand drawing, as every board does it: a layer of ink that shows only inside a placed region, and one straight
// segment for each move of the pressed pointer. Nothing but a release ends a stroke, not even leaving the region.
#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/core/component.h"
#include "runtime/core/vector_layer.h"

namespace course {

class StrokeCanvas : public rt::Component {
public:
    enum class Strokes {
        Separate,  // a press in the region's bounding box opens a layer of its own, which can be taken back
        Merged,    // any press starts drawing, into the canvas itself
    };
    struct Form {
        const char* canvas;  // the name of the layer to create
        const char* region;  // the placed instance that masks it
        Strokes strokes;
    };
    struct Pen {
        int width;
        std::uint32_t colour;
    };

    StrokeCanvas(rt::ModuleScript& module, Form form) : Component(module), form_(form) {}

    // Puts the empty canvas on top of all that the module holds.
    void create();
    // The module's root hears only what happens over the module; the stage hears the whole window.
    void listenOn(rt::DisplayObject& source);
    // `clear_btn` takes back the newest stroke, even an empty one; `allClear_btn` takes all.
    void wireClearButtons();
    // Without a pen, presses still open strokes, but moves are ignored.
    void setPen(std::optional<Pen> pen) { pen_ = pen; }

private:
    void downF();
    void moveF();
    void upF() { isDown = false; }
    void clearF();
    void allClearF() { huabu->removeAllChildren(); }

    Form form_;
    std::optional<Pen> pen_;
    std::shared_ptr<rt::VectorLayer> huabu;  // the canvas
    std::shared_ptr<rt::VectorLayer> bihua;  // where moves draw
    bool isDown = false;
    double oldX = 0;  // where the next segment starts
    double oldY = 0;
};

}  // namespace course
