#pragma once

class Game;

namespace play {

// "Cofnij": takes the last recorded move back, reopening a set it had completed.
void Button3Click(Game& game);

} // namespace play
