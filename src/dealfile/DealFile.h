#pragma once

#include "toolkit/Colour.h"

#include <functional>

namespace model {
class GameController;
struct Table;
} // namespace model

namespace dealfile {

// "konfig.cfg" in the current directory.
extern const char* const DealFileName;

// Writes the table colour and, while a game is in play, the deal. The file is written
// whole beside the old one and replaces it only once complete.
void SaveDeal(const model::Table& table, toolkit::TColor colour);

// Reads the file back: paints the table in its colour and, when it holds a deal, lays the
// deal out again in place of the game, as a deal lays it (a dealt four of a kind stays
// open), the group once dealt on pile p going to pile 14 - p; each card glides to its
// place. A missing, unreadable or malformed file changes nothing.
void RestoreDeal(model::GameController& controller,
                 const std::function<void(toolkit::TColor)>& paintTable);

} // namespace dealfile
