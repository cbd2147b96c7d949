#pragma once

#include "MoveRecord.h"
#include "Phase.h"

#include <cstdint>

namespace model {

// What one change to the game was. The game's controller sends exactly one Change after
// each change it makes, once the model already shows it.
enum class What : std::uint8_t {
    ShuffleBegun,  // "Rozdaj" or a numbered deal: play stops, the pack is lined up anew
    DealBegun,     // the shuffle is over: the piles are empty and the cards start to fly
    CardDealt,     // one card of the deal landed: card, pile, slot
    DealFinished,  // the last card of the deal landed (sent instead of its CardDealt)
    CardTaken,     // the player took the top card of `pile`: card
    CardPutBack,   // the held card went back to `pile` without a move; `refused` is the
                   // pile that would not take it, 0 when it was simply put back
    MoveMade,      // card went move.From -> move.To, recorded as number `moveNumber`
    MoveUndone,    // `move` was taken back: card is on move.From again
    MoveRedone,    // `move`, taken back before, made again as number `moveNumber`
    RedoDropped,   // the moves taken back can no longer be made again and are forgotten
    TableRestored, // a whole table laid out at once (the deal file, a game brought back)
    TableCleared,  // every card off the table, no game
};

struct Change {
    What what = What::TableCleared;
    int card = 0; // card number 1..52 of the card concerned, 0 for none
    int pile = 0; // the pile the card is now on (CardDealt, CardPutBack, the moves), or
                  // taken from (CardTaken); 0 for a card with no room, sent home
    int slot = 0; // its slot there
    int refused = 0;
    TMoveRecord move;      // MoveMade, MoveUndone, MoveRedone
    int moveNumber = 0;    // the history's move count after the change
    int completed = 0;     // the pile this change made a completed set, 0 for none
    bool reopened = false; // an undo opened the completed set on move.To again
    bool won = false;      // this change completed the thirteenth set
    // The state after the change.
    Phase phase = Phase::BeforeFirstDeal;
    std::uint32_t dealNumber = 0; // the numbered deal in play, 0 for none
    bool canUndo = false;
    bool canRedo = false;
};

} // namespace model
