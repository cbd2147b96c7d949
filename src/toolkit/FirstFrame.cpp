#include "FirstFrame.h"

#include <QEvent>
#include <QExposeEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace toolkit {

namespace {

// Waits on the window's native surface: its first exposure is handled (and the window
// drawn) before a call queued from here runs.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> then, int latestMs)
        : QObject(&window), then_(std::move(then)) {
        if (QWindow* surface = window.windowHandle())
            surface->installEventFilter(this);
        // A timer of its own, which goes with it: a single-shot timer would still wake
        // the idle program once when its time came.
        latest_.setSingleShot(true);
        connect(&latest_, &QTimer::timeout, this, [this] { Finish(); });
        latest_.start(latestMs);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { Finish(); });
        }
        return false;
    }

private:
    void Finish() {
        if (!then_)
            return;
        const std::function<void()> then = std::move(then_);
        then_ = nullptr;
        latest_.stop();
        deleteLater();
        then();
    }

    std::function<void()> then_;
    QTimer latest_;
};

} // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then, int latestMs) {
    new FirstFrameWatch(window, std::move(then), latestMs);
}

} // namespace toolkit
