#pragma once
// What holds on every page, whatever its family, so that a child who cannot read can use it.
#include "runtime/render/text_outliner.h"
#include "tools/check_content/page.h"

namespace check {

// The page says its task as it opens, and `title` says it again.
void checkTask(Page& page);

// Every text the page can ever show has its glyphs and fits its box.
void checkTexts(Page& page, render::TextOutliner& outliner);

// Plays through the root's frames. Wherever the page rests, its controls are usable and its texts on the stage.
void checkFrames(Page& page, render::TextOutliner& outliner);

}  // namespace check
