#pragma once

#include <QColor>
#include <cstdint>

namespace toolkit {

// A colour value as the game stores it: 0x00BBGGRR, red in the low byte.
using TColor = std::int32_t;

inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;

inline constexpr int RedOf(TColor c) {
    return c & 0xFF;
}
inline constexpr int GreenOf(TColor c) {
    return (c >> 8) & 0xFF;
}
inline constexpr int BlueOf(TColor c) {
    return (c >> 16) & 0xFF;
}
inline constexpr TColor RGBColor(int red, int green, int blue) {
    return blue * 65536 + green * 256 + red;
}

// Plain red-green-blue form of a colour value (the high byte carries no colour).
inline constexpr TColor ColorToRGB(TColor c) {
    return c & 0xFFFFFF;
}

inline QColor ToQColor(TColor c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
inline TColor FromQColor(const QColor& c) {
    return RGBColor(c.red(), c.green(), c.blue());
}

} // namespace toolkit
