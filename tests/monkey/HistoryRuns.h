#pragma once

#include "Layout.h"
#include "Moves.h"

#include <deque>
#include <optional>

class Dice;
class Hand;
class Referee;
class Strategy;
class TestTable;
struct MonkeyCounters;

// Runs of moves that work the move history: a move and its undo, and filling the history
// to its limit and past it, then taking moves back one by one. Each undo is compared with
// the table as it was before that move.
class HistoryRuns {
public:
    HistoryRuns(TestTable& table, Dice& dice, Hand& hand, Mover& mover, Strategy& strategy,
                Referee& referee, MonkeyCounters& counters);

    // A random legal move, then "Cofnij".
    void MoveAndUndo();
    // Moves one card to and fro until the history is full and some moves past that, then
    // takes moves back.
    void FillHistory();

private:
    std::optional<Move> ToAndFro();
    bool PlayToAndFro(Move pair, std::deque<Layout>& before);
    void TakeBack(const std::deque<Layout>& before);
    void Undo();
    void Redo();
    void CompareLayout(const Layout& expected, const QString& what);

    TestTable& table_;
    Dice& dice_;
    Hand& hand_;
    Mover& mover_;
    Strategy& strategy_;
    Referee& referee_;
    MonkeyCounters& counters_;
};
