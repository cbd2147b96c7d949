#pragma once

class Game;

namespace play {

// Makes again the last move "Cofnij" took back, with its glide and status text; a card
// still held is dropped first. Nothing happens when there is nothing to redo.
void RedoUndoneMove(Game& game);

} // namespace play
