#pragma once

#include <QColor>

// How well text reads on a background: the contrast ratio of two colours from their
// relative luminance, 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever stands out more on `background`; either way at least 4.5 : 1.
QColor ReadableTextOn(const QColor& background);
