#pragma once

class Game;
class TKarta;

namespace play {

// Puts `card`, which lies on no pile, on pile `target` (the card's NaStol): records the
// move, glides the card to its place, completes a set of four and ends a won game.
void PlaceCard(Game& game, TKarta& card, int target);

} // namespace play
