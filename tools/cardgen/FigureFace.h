#pragma once

#include "FigureStyle.h"

#include <QPointF>

class QPainter;

namespace cardgen {

struct FaceFeatures {
    bool rosyLips; // the queen's painted mouth
    bool moustache;
};

// A face turned three-quarters to the left, centred on the given point: eyes, brows, nose
// and mouth sit towards the side it looks to.
void paintFace(QPainter& painter, const FigureStyle& style, QPointF centre, FaceFeatures features);

} // namespace cardgen
