#pragma once

#include <QPainterPath>

namespace cardgen {

// Rank indices are drawn as strokes two units wide inside letters ten units high, sized so
// that at the normal card size every stroke covers whole pixels where it runs straight.
constexpr qreal kGlyphHeight = 10;

// The index text of a rank ("A", "2" ... "10", "J", "Q", "K") as a filled outline, its top
// edge on y = 0 and centred horizontally on x = 0.
QPainterPath rankIndexPath(int rank);

} // namespace cardgen
