#pragma once

#include <QString>
#include <vector>

class Hand;
class Referee;
class TestTable;

// A move of the top card of pile `from` onto pile `to`.
struct Move {
    int from = 0;
    int to = 0;
};

// A game is in play: mouse play is on and neither the deal nor the celebration runs.
bool Playable(TestTable& table);
// Every move the rules allow now, of the top card of an open pile.
std::vector<Move> LegalMoves(TestTable& table);

// Plays moves by dragging their card on the window and reports one that does not land.
class Mover {
public:
    Mover(TestTable& table, Hand& hand, Referee& referee);
    // Drags the top card of `move.from` onto `move.to`; the move is legal, so the card must
    // land. `what` names the move in a report. True when it landed.
    bool Drag(Move move, const QString& what);

private:
    TestTable& table_;
    Hand& hand_;
    Referee& referee_;
};
