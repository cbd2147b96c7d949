/*
 * Places a window twice: at construction without a frame, then once more when it is first exposed
 * and its frame can be measured. The event filter moves from the widget to its native window at
 * the first show, and is removed before the second placement.
 */
#include "KeepOnScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace toolkit {

namespace {

// The screen a window placed at `point` opens on.
QScreen* ScreenAt(QPoint point) {
    QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

KeepOnScreen::KeepOnScreen(QWidget& window, const WindowBounds& design)
    : QObject(&window), window_(window), design_(design) {
    // Without any screen the design bounds stand in for the available area.
    if (QScreen* screen = ScreenAt(design.framePos))
        Apply(screen->availableGeometry(), {});
    else
        Apply(QRect(design.framePos, design.clientSize), {});
    window_.installEventFilter(this);
}

void KeepOnScreen::Apply(const QRect& available, const QMargins& frame) {
    const WindowBounds bounds = FitOnScreen(design_, available, frame);
    window_.move(bounds.framePos);
    window_.resize(bounds.clientSize);
}

bool KeepOnScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
        window_.removeEventFilter(this);
        window_.windowHandle()->installEventFilter(this);
    } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
               window_.windowHandle()->isExposed()) {
        // Removed so that the refit happens once and later exposures leave the window where the
        // user put it.
        watched->removeEventFilter(this);
        RefitWithFrame();
    }
    return false;
}

void KeepOnScreen::RefitWithFrame() {
    const QMargins frame = window_.windowHandle()->frameMargins();
    QScreen* screen = window_.screen();
    // With no frame margins the first placement already holds.
    if (frame.isNull() || !screen)
        return;
    Apply(screen->availableGeometry(), frame);
}

} // namespace toolkit
