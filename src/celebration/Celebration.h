#pragma once

#include "table/TableControls.h"

struct CelebrationState;
class StatusLine;

namespace toolkit {
class Services;
}

namespace celebration {

// The celebration's timer ticks every 6 ms; a screen shows a new picture about every 16.7
// ms, so drawing after each tick drew pictures nobody saw. Its ticks come three at a time,
// every 18 ms: the cards take the same path at the same speed, and each picture the
// screen shows is drawn once.
inline constexpr int TicksPerFrame = 3;

// The win: every pile goes behind the cards and turns grey, and the celebration is to
// throw Deck[1] home first.
void ShowWin(const PileControls& piles, CelebrationState& flight);

// One tick of the win celebration: the status reads the win, the current card is thrown
// one frame further along its arc home, and one random pile drifts in colour.
void AdvanceCelebration(const TableControls& table, CelebrationState& flight,
                        toolkit::Services& services, StatusLine& status);

// Greys every pile, touching nothing else (the window then starts the celebration timer).
void GreyAllPiles(const PileControls& piles);

} // namespace celebration
