#pragma once

#include "toolkit/Colour.h"

#include <optional>

// The table colour the player last confirmed in "Kolor tła", kept for the next start in
// the user's configuration folder (floranty/floranty.conf, key table/colour, "#rrggbb").
// A missing, unreadable or malformed setting reads as none.
std::optional<toolkit::TColor> LoadTableColour();
void SaveTableColour(toolkit::TColor colour);
