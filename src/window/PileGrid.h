#pragma once

// The fifteen piles lie in three rows of five, pile 1 at the top left and pile 15 at the
// bottom right. The focus frame steps over them as over rings: past the end of a row it
// comes back at the row's start, past the bottom of a column at the column's top.
namespace pilegrid {

inline constexpr int Columns = 5;
inline constexpr int Rows = 3;

enum class Step { Left, Right, Up, Down };

constexpr int RowOf(int pile) {
    return (pile - 1) / Columns;
}
constexpr int ColumnOf(int pile) {
    return (pile - 1) % Columns;
}
constexpr int PileAt(int row, int column) {
    return row * Columns + column + 1;
}

// The pile one step from `pile` (1..15).
constexpr int Neighbour(int pile, Step step) {
    const int row = RowOf(pile);
    const int column = ColumnOf(pile);
    switch (step) {
    case Step::Left:
        return PileAt(row, (column + Columns - 1) % Columns);
    case Step::Right:
        return PileAt(row, (column + 1) % Columns);
    case Step::Up:
        return PileAt((row + Rows - 1) % Rows, column);
    case Step::Down:
        return PileAt((row + 1) % Rows, column);
    }
    return pile;
}

} // namespace pilegrid
