#include "FigureGeometry.h"

namespace cardgen {

QPainterPath faceOutline(QPointF centre) {
    // Broad at the brow, narrowing to a rounded chin.
    QPainterPath face;
    face.moveTo(centre + QPointF(0, -7.4));
    face.cubicTo(centre + QPointF(4.4, -7.4), centre + QPointF(6.2, -4), centre + QPointF(6, 0));
    face.cubicTo(centre + QPointF(5.8, 4.6), centre + QPointF(3, 7.6), centre + QPointF(0, 7.6));
    face.cubicTo(centre + QPointF(-3, 7.6), centre + QPointF(-5.8, 4.6), centre + QPointF(-6, 0));
    face.cubicTo(centre + QPointF(-6.2, -4), centre + QPointF(-4.4, -7.4),
                 centre + QPointF(0, -7.4));
    face.closeSubpath();
    return face;
}

} // namespace cardgen
