#pragma once

#include "CardId.h"

#include <QColor>
#include <QList>

namespace cardgen::colours {

// Colours that must come through the palette reduction unchanged.
inline constexpr QRgb outside = 0xffc0c0c0; // beyond the rounded corners
inline constexpr QRgb border = 0xff808080;
inline constexpr QRgb face = 0xffffffff;
inline constexpr QRgb cream = 0xfffffbf0;
inline constexpr QRgb panel = 0xffc0dcc0; // behind the jacks, queens and kings

inline constexpr QRgb red = 0xffcc0000;
inline constexpr QRgb dark = 0xff181820;
inline constexpr QRgb gold = 0xffe0a820;
inline constexpr QRgb darkGold = 0xff9c6c10;
inline constexpr QRgb skin = 0xffffe0c4;

QRgb suitColour(Suit suit);
QList<QRgb> keyColours(Suit suit);

} // namespace cardgen::colours
