#pragma once
// What every game module carries: the back button `_back` and the switch buttons `g`N of its row in the master table.
#include <functional>

#include "games/frame/rows.h"
#include "runtime/core/component.h"

namespace course {

class GameFrame : public rt::Component {
public:
    using Component::Component;

    // Gives the module its frame 1 script: the game's steps, with the frame's before or after them as its row says.
    void attach(std::function<void()> gameSteps);
    // The frame's steps alone, for a script that is nothing else or has them in its middle.
    void wire();

    int youxiID = 0;  // the switch button clicked last

private:
    const frame::Row& row() const;
    void backF();
    void gFun(rt::Event& e);
};

}  // namespace course
