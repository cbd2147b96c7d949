#pragma once

#include <QPainterPath>

namespace cardgen {

// Rank indices are letters ten units high built from strokes two units thick. Their outlines
// are drawn on the unit grid, so that at the normal card size every straight stroke covers
// whole pixels and only the small corner bevels and slanted strokes are shaded.
constexpr qreal kGlyphHeight = 10;

// The index text of a rank ("A", "2" ... "10", "J", "Q", "K") as a filled outline, its top
// edge on y = 0 and centred horizontally on x = 0. Every index is an odd number of units
// wide, so that centred on the middle of a pixel its edges fall on pixel boundaries.
QPainterPath rankIndexPath(int rank);

} // namespace cardgen
