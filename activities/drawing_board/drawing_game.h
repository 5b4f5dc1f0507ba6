#pragma once
// A game that is a drawing board alone.
#include "activities/drawing_board/drawing_board.h"
#include "games/frame/game_frame.h"
#include "runtime/core/module_script.h"

namespace course {

class DrawingGame : public rt::ModuleScript {
public:
    explicit DrawingGame(const drawing_board::Row& row) : board_(*this, row) {}

    void attach() override {
        frame_.attach([this] { board_.wire(); });
    }

private:
    GameFrame frame_{*this};
    DrawingBoard board_;
};

}  // namespace course
