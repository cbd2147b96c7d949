#pragma once

class Game;

namespace celebration {

// The celebration's timer ticks every 6 ms; a screen shows a new picture about every 16.7
// ms, so drawing after each tick drew pictures nobody saw. Its ticks come three at a time,
// every 18 ms: the cards take the same path at the same speed, and each picture the
// screen shows is drawn once.
inline constexpr int TicksPerFrame = 3;

// One tick of the win celebration: the status reads the win, the current card is thrown
// one frame further along its arc home, and one random pile drifts in colour.
void AdvanceCelebration(Game& game);

// Greys every pile, touching nothing else (the window then starts the celebration timer).
void GreyAllPiles(Game& game);

} // namespace celebration
