#pragma once

#include <QPoint>

// The pointer during a drag: where it was at the previous step and where it is now.
struct DragPointer {
    QPoint LastCursor;
    QPoint CurCursor;
};
