/*
 * Builds the two outlines the figures share: the clip area of a half and the oval of a face.
 */
#include "FigureGeometry.h"

namespace cardgen {

QPainterPath upperHalfArea() {
    QPainterPath area;
    area.moveTo(kFigurePanel.topLeft());
    area.lineTo(kFigurePanel.topRight());
    // The seam runs from y = 62 at the right to 74 at the left, equally far from 68, so a half
    // turn about the centre maps it onto itself and the two halves meet without a gap.
    area.lineTo(kFigurePanel.right(), kFigureCentre.y() - kSeamRise);
    area.lineTo(kFigurePanel.left(), kFigureCentre.y() + kSeamRise);
    area.closeSubpath();
    return area;
}

QPainterPath faceOutline(QPointF centre) {
    // Broad at the brow, narrowing to a rounded chin.
    const auto at = [centre](qreal x, qreal y) { return centre + QPointF(x, y) * kFaceScale; };
    QPainterPath face;
    face.moveTo(at(0, -7.4));
    face.cubicTo(at(4.4, -7.4), at(6.2, -4), at(6, 0));
    face.cubicTo(at(5.8, 4.6), at(3, 7.6), at(0, 7.6));
    face.cubicTo(at(-3, 7.6), at(-5.8, 4.6), at(-6, 0));
    face.cubicTo(at(-6.2, -4), at(-4.4, -7.4), at(0, -7.4));
    face.closeSubpath();
    return face;
}

} // namespace cardgen
