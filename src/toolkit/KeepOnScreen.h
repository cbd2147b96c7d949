#pragma once

#include "WindowPlacement.h"

#include <QObject>

class QWidget;

namespace toolkit {

// Places a top-level window by its design bounds, fitted to the available area of the
// screen it opens on (FitOnScreen). A window manager's frame is known only once the window
// has been framed and shown, so the window is fitted again, once, when it is first exposed.
class KeepOnScreen : public QObject {
public:
    KeepOnScreen(QWidget& window, const WindowBounds& design);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply(const QRect& available, const QMargins& frame);
    void RefitWithFrame();

    QWidget& window_;
    WindowBounds design_;
};

} // namespace toolkit
