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
// SourcePile. The caller has checked the rules; this only refuses a full pile. The card
// placed is no longer held.
Placement NaStol(Table& table, int card, int target);

// The player lets go of the held card over pile `target`: a pile the rules let it go on
// (other than its own) gets it as a recorded move, which leaves nothing to redo; any other
// pile, or none (0), sends it back to the pile it came from without a record. Nothing
// happens, and `card` is 0, when no card is held.
struct Dropped {
    int card = 0;
    int refused = 0; // the pile that would not take it, 0 when it was put back on purpose
    Placement placement;
};
Dropped DropHeld(Table& table, int target);

// The held card goes back to the pile it came from, nothing recorded.
Dropped PutBackHeld(Table& table);

// The top card of `from` goes to `to` as one move, the way a drag there would take it;
// nothing happens unless a game is in play, no card is held and the rules allow the move.
std::optional<Dropped> MoveTopCard(Table& table, int from, int to);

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

// Makes the last move taken back again, recorded as a new move; the moves taken back
// before it stay to be redone. Nothing happens when RedoableMove has none.
std::optional<Dropped> RedoLast(Table& table);

// The moves taken back can no longer be made again: they are forgotten. True when there
// were any.
bool ForgetRedo(Table& table);

} // namespace model
