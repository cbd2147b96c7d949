#pragma once

#include "StepKind.h"

#include <array>

// What a random-play run has done and reached, to show that it got into the rare states.
struct MonkeyCounters {
    long long steps = 0;
    long long deals = 0;       // deals run to their last landing
    long long wins = 0;        // celebrations started
    long long historyFull = 0; // times the history reached its limit
    long long movesOnFullHistory = 0;
    long long undoChecks = 0; // undos compared with the table before the move
    long long redoChecks = 0; // redos compared with the table after the move
    long long goodMoves = 0;
    long long boxesClosed = 0;       // help boxes and colour dialogs opened and closed
    long long commandsWhileHeld = 0; // "Cofnij" or a box while a card was held
    long long dealsDuringDeal = 0;   // "Rozdaj" while the deal ran
    long long dealsDuringCelebration = 0;
    std::array<long long, StepKindCount> byKind{};

    MonkeyCounters& operator+=(const MonkeyCounters& other);
};
