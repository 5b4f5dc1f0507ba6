#pragma once
// Line matching of unequal columns, in which items of the same key number belong together.
#include "games/frame/game_frame.h"
#include "games/keyed_matching/rows.h"
#include "games/matching/matching_board.h"
#include "runtime/core/module_script.h"

namespace course {

class KeyedMatchingGame : public rt::ModuleScript {
public:
    explicit KeyedMatchingGame(const keyed_matching::Row& row)
        : board_(*this, MatchingBoard::byKeys(row.mcItems, row.ncItems)) {}

    void attach() override {
        frame_.attach([this] { board_.wire(); });
    }

private:
    GameFrame frame_{*this};
    MatchingBoard board_;
};

}  // namespace course
