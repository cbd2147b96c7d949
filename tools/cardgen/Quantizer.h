#pragma once

#include <QImage>
#include <QList>

namespace cardgen {

constexpr int kPaletteSize = 256;

// Reduces an opaque picture to its own palette of exactly 256 entries (Format_Indexed8).
// Pictures with at most 256 colours keep them all; otherwise the key colours keep entries of
// their own and the remaining colours are found by median cut. Every pixel then takes the
// nearest palette colour. The result depends on the pixels alone, never on chance or order
// of hashing, so the same picture always gives the same bytes.
QImage reduceToPalette(const QImage& picture, const QList<QRgb>& keyColours);

} // namespace cardgen
