#pragma once

class Game;

namespace dealfile {

// "konfig.cfg" in the current directory.
extern const char* const DealFileName;

// Writes the table colour and, while a game is in play, the deal. The file is written
// whole beside the old one and replaces it only once complete.
void SaveDeal(Game& game);

// Reads the file back: sets the colour and, when it holds a deal, clears the table and
// lays the deal out again, the group once dealt on pile p going to pile 14 - p. A missing,
// unreadable or malformed file changes nothing.
void RestoreDeal(Game& game);

} // namespace dealfile
