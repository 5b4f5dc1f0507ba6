#pragma once
// How a module finds its row in its family's table.
#include <ranges>

namespace rt {

// The `variant` of the modules that run this row: lesson * 10 + game, the game being 0 where rows have none.
template <class Row>
constexpr int variantOf(const Row& row) {
    if constexpr (requires { row.game; })
        return row.lesson * 10 + row.game;
    else
        return row.lesson * 10;
}

// nullptr when the table has no such row.
template <class Rows>
constexpr const std::ranges::range_value_t<Rows>* rowFor(const Rows& rows, int variant) {
    for (const auto& row : rows)
        if (variantOf(row) == variant) return &row;
    return nullptr;
}

}  // namespace rt
