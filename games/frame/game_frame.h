#pragma once
// What every game module carries: the back button `_back` and the switch buttons `g`N of its row in the master table.
#include <functional>

#include "games/frame/rows.h"
#include "runtime/core/component.h"

namespace course {

// `g`N asks the host for the lesson's `jy`N, also when that is the game on screen.
class GameSwitchButtons : public rt::Component {
public:
    using Component::Component;

    void wire(frame::SwitchWindow window);

    int youxiID = 0;  // the switch button clicked last

private:
    void gFun(rt::Event& e);
};

class GameFrame : public rt::Component {
public:
    using Component::Component;

    // Gives the module its frame 1 script: the game's steps, with the frame's before or after them as its row says.
    void attach(std::function<void()> gameSteps);
    // The frame's steps alone, for a script that is nothing else or has them in its middle.
    void wire();

private:
    const frame::Row& row() const;
    void backF();

    GameSwitchButtons switches_{module()};
};

}  // namespace course
