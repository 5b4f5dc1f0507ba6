// The shared library: screens of every family place these symbols by name.
#include "tools/check_content/contract.h"

namespace {
using namespace check;
// Each list of symbols goes with one kind, so a symbol that turns from a button into a clip has to
// move to the other list. Sky, ClassroomWall and Card ask for no particular kind. The sounds stand
// in a list of their own, without a kind.
const Registration reg{
    "library",
    {
        symbols({"BackButton",       "ReplayButton",  "PlayButton",    "PauseButton",    "StopButton",
                 "StartButton",      "NextButton",    "PrevButton",    "SwitchButton1",  "SwitchButton2",
                 "SwitchButton3",    "SwitchButton4", "SwitchButton5", "SwitchButton6",  "NormalWindowButton",
                 "FullScreenButton", "ExitButton",    "ClearButton",   "AllClearButton", "SoundButton",
                 "QuestionButton",   "ExploreButton"},
                Kind::Button),
        symbols({"RightFeedback", "WrongFeedback", "LoadingIndicator", "PenCursor", "ColourPenCursor", "ColourButton1",
                 "ColourButton2", "ColourButton3", "ColourButton4"},
                Kind::Clip),
        symbols({"Sky", "ClassroomWall", "Card"}, Kind::Any),
        sounds({"dui", "cuo", "click"}),
    }};
}  // namespace
