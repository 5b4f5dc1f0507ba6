#pragma once
// A game that is a matching board alone, in the form that its row gives.
#include "games/frame/game_frame.h"
#include "games/keyed_matching/rows.h"
#include "games/matching/matching_board.h"
#include "games/matching/rows.h"
#include "runtime/core/module_script.h"

namespace course {

class MatchingGame : public rt::ModuleScript {
public:
    explicit MatchingGame(const matching::Row& row) : board_(*this, MatchingBoard::sameIndex(row.pairs)) {}
    explicit MatchingGame(const keyed_matching::Row& row)
        : board_(*this, MatchingBoard::byKeys(row.mcItems, row.ncItems)) {}

    void attach() override {
        frame_.attach([this] { board_.wire(); });
    }

private:
    GameFrame frame_{*this};
    MatchingBoard board_;
};

}  // namespace course
