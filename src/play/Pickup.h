#pragma once

class Game;

namespace play {

// Takes the top card off pile `pile` and makes it the dragged card (the card's ZeStolu).
// A pile number outside 1..15 or an empty pile leaves everything as it was.
void TakeTopCard(Game& game, int pile);

} // namespace play
