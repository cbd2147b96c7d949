#pragma once

#include "toolkit/Colour.h"

#include <optional>

// The table colour the player last confirmed in "Kolor tła", kept for the next start in
// the user's configuration folder (floranty/floranty.conf, key table/colour, "#rrggbb").
// A missing, unreadable or malformed setting reads as none; saving says whether it was stored.
std::optional<toolkit::TColor> LoadTableColour();
bool SaveTableColour(toolkit::TColor colour);
