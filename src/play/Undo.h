#pragma once

class Game;

namespace play {

// "Cofnij": a card still held is dropped first; then the card of the last move glides
// back to the pile it came from, a set that move completed opens again, and the label
// shows the move that is now the last one ("Rozdanie" when none is left).
void UndoLastMove(Game& game);

} // namespace play
