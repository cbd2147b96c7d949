#include "FitToScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace toolkit {

namespace {

// The frame a window manager gives the dialog's parent, which the dialog will get too:
// the dialog's own is known only once it is on the screen.
QMargins ExpectedFrame(const QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    return parent && parent->windowHandle() ? parent->windowHandle()->frameMargins() : QMargins();
}

QScreen* ScreenOf(const QWidget& dialog) {
    const QWidget* parent = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    QScreen* screen = parent ? parent->screen() : dialog.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

class ScreenFit final : public QObject {
public:
    explicit ScreenFit(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show && !event->spontaneous())
            Fit();
        return false;
    }

private:
    void Fit() {
        QScreen* screen = ScreenOf(dialog_);
        if (!screen)
            return;
        const QMargins frame = ExpectedFrame(dialog_);
        const QSize room = screen->availableGeometry().size().shrunkBy(frame);
        // As large as it asks to be (Qt opens a window at two thirds of the screen at most),
        // no larger than the room.
        dialog_.resize(dialog_.sizeHint().expandedTo(dialog_.size()).boundedTo(room));
    }

    QWidget& dialog_;
};

} // namespace

void FitToScreen(QWidget& dialog) {
    new ScreenFit(dialog);
}

} // namespace toolkit
