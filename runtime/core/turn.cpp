#include "runtime/core/turn.h"

#include "runtime/core/stage.h"

namespace rt {

bool takeTurn(Stage& stage, const Turn& turn) {
    // The frame comes first, so that the frame which a handler goes to, or a new module's first, gets drawn.
    // Frames that the program would sleep through do not pass in the headless player either.
    if (turn.frameDue && stage.needsFrames()) stage.advanceFrame();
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
