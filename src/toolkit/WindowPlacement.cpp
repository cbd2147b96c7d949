/*
 * Fits a window onto a screen by solving the horizontal and the vertical axis apart with the same
 * arithmetic in FitAxis, then joining the two answers.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace toolkit {

namespace {

struct Span {
    int start;
    int client;
};

// One axis: the frame begins at `start` and adds `frameExtra` to the client's length.
Span FitAxis(Span design, int frameExtra, int areaStart, int areaLength) {
    const int outer = design.client + frameExtra;
    // Too large for the area: the frame keeps its full thickness and the client area alone gives
    // up the length.
    if (outer > areaLength)
        return {areaStart, areaLength - frameExtra};
    // With outer no longer than the area, the upper bound cannot fall below the lower one, which
    // std::clamp requires. In an area from 0 to 1000 an outer length of 300 allows starts from 0
    // to 700, so a designed start of 800 becomes 700.
    const int start = std::clamp(design.start, areaStart, areaStart + areaLength - outer);
    return {start, design.client};
}

} // namespace

WindowBounds FitOnScreen(const WindowBounds& design, const QRect& available,
                         const QMargins& frame) {
    const Span across = FitAxis({design.framePos.x(), design.clientSize.width()},
                                frame.left() + frame.right(), available.x(), available.width());
    const Span down = FitAxis({design.framePos.y(), design.clientSize.height()},
                              frame.top() + frame.bottom(), available.y(), available.height());
    return {{across.start, down.start}, {across.client, down.client}};
}

} // namespace toolkit
