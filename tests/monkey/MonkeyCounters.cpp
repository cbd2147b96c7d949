/*
 * Adds the totals of another run to this one, field by field, so that several runs can be summed;
 * a counter left out here would keep the left operand's value.
 */
#include "MonkeyCounters.h"

MonkeyCounters& MonkeyCounters::operator+=(const MonkeyCounters& other) {
    steps += other.steps;
    deals += other.deals;
    wins += other.wins;
    historyFull += other.historyFull;
    movesOnFullHistory += other.movesOnFullHistory;
    undoChecks += other.undoChecks;
    redoChecks += other.redoChecks;
    goodMoves += other.goodMoves;
    boxesClosed += other.boxesClosed;
    commandsWhileHeld += other.commandsWhileHeld;
    dealsDuringDeal += other.dealsDuringDeal;
    dealsDuringCelebration += other.dealsDuringCelebration;
    for (std::size_t k = 0; k < byKind.size(); ++k)
        byKind[k] += other.byKind[k];
    return *this;
}
