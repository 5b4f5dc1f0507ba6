#include "runtime/core/turn.h"

#include "runtime/core/stage.h"

namespace rt {

bool takeTurn(Stage& stage, const Turn& turn) {
    // The frame comes first, so that the frame which a handler goes to, or a new module's first, gets drawn.
    if (turn.frameDue) stage.advanceFrame();
    for (const PointerInput& input : turn.pointer) {
        stage.pointer().take(input);
        stage.runFrameScripts();
    }
    for (const int voice : turn.endedVoices) stage.mixer().voiceEnded(voice);
    if (turn.loadsFinished) {
        stage.modules().poll();
        stage.deliverNotices();
    }
    stage.pointer().refreshHover();
    stage.runFrameScripts();
    stage.releaseUnloaded();
    return stage.takeChanged();
}

}  // namespace rt
