#pragma once
// Line matching of two equal columns, in which items of the same number belong together.
#include "games/frame/game_frame.h"
#include "games/matching/matching_board.h"
#include "games/matching/rows.h"
#include "runtime/core/module_script.h"

namespace course {

class MatchingGame : public rt::ModuleScript {
public:
    explicit MatchingGame(const matching::Row& row) : board_(*this, MatchingBoard::sameIndex(row.pairs)) {}

    void attach() override {
        frame_.attach([this] { board_.wire(); });
    }

private:
    GameFrame frame_{*this};
    MatchingBoard board_;
};

}  // namespace course
