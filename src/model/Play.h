#pragma once

#include "MoveRecord.h"
#include "Table.h"

#include <optional>

namespace model {

// Takes the top card off pile `pile` and makes it the held card (`ZeStolu`): the card below
// becomes movable. Returns the card's number, or 0 when there is no such pile or it is empty.
int ZeStolu(Table& table, int pile);

// What putting a card on a pile changed.
struct Placement {
    int pile = 0; // where the card went: the target, or its source pile when the target is full
    int slot = 0;
    bool recorded = false;  // the move went into the history (it came from another pile)
    TMoveRecord move;       // as recorded,
    int moveNumber = 0;     // under this number
    bool completed = false; // the pile became a completed set
    bool won = false;       // and that was the thirteenth
    bool sentHome = false;  // no pile had room: the card goes back to the bottom row, locked
};

// Puts `card` on pile `target` (`NaStol`): records the move when the card comes from
// another pile, locks the card below, completes the pile when it now holds four cards of
// one rank, and ends the game at the thirteenth set. A full target sends the card back to
// SourcePile. The caller has checked the rules; this only refuses a full pile.
Placement NaStol(Table& table, int card, int target);

// What taking the last move back changed.
struct Undone {
    TMoveRecord move;      // the move taken back
    int card = 0;          // the card that made it, now back on move.From
    Placement placement;   // its return
    bool reopened = false; // the move had completed move.To, which is open again
};

// Takes back the last recorded move: the card returns from move.To to move.From, a set the
// move completed opens again, and neither the move nor its return stays in the history.
// Nothing happens unless a game is in play with a move to take back.
std::optional<Undone> UndoLast(Table& table);

// The move the next redo makes: the last move taken back, as long as the table still lets
// it be made (a return that completed a dealt set locks that set, and nothing is redone).
std::optional<TMoveRecord> RedoableMove(const Table& table);

} // namespace model
