#pragma once

#include <QPoint>

// Steps of a straight or arced move over (dx, dy): one for every `pixelsPerStep` pixels of
// its length rounded to the nearest pixel, at least one.
int StepsOver(int dx, int dy, int pixelsPerStep);

// Step i of n of a straight move from `start` to `target`: the product comes before the
// division, which truncates toward zero, so step n lands exactly on the target.
constexpr QPoint StepPoint(QPoint start, QPoint target, int i, int n) {
    return {(target.x() - start.x()) * i / n + start.x(),
            (target.y() - start.y()) * i / n + start.y()};
}
