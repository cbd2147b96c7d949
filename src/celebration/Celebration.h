#pragma once

class Game;

namespace celebration {

// One tick of the win celebration: the status reads the win, the current card is thrown
// one frame further along its arc home, and one random pile drifts in colour.
void AdvanceCelebration(Game& game);

// Greys every pile, touching nothing else (the window then starts the celebration timer).
void GreyAllPiles(Game& game);

} // namespace celebration
