#pragma once

class Game;

namespace celebration {

// One tick of the win celebration: the status reads the win, the current card is thrown
// one frame further along its arc home, and one random pile drifts in colour.
void TimerTimer(Game& game);

// Greys every pile and starts the celebration timer, touching nothing else.
void Button2Click(Game& game);

} // namespace celebration
