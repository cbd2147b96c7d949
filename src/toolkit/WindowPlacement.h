#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace toolkit {

// Where a window goes on the screen: the top-left corner of its frame, and the size of its
// client area (the window without the frame).
struct WindowBounds {
    QPoint framePos;
    QSize clientSize;
    bool operator==(const WindowBounds&) const = default;
};

// Fits a window designed at `design` into a screen's available area, its frame adding
// `frame` around the client area. Along each axis the window keeps its designed place when
// it lies wholly inside the area, moves just far enough to fit when it does not, and where
// it is larger than the area it starts at the area's edge and shrinks to the area (the
// client area then scrolls).
WindowBounds FitOnScreen(const WindowBounds& design, const QRect& available, const QMargins& frame);

} // namespace toolkit
