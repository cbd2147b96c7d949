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
        QTimer::singleShot(latestMs, this, [this] { Finish(); });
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
        deleteLater();
        then();
    }

    std::function<void()> then_;
};

} // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then, int latestMs) {
    new FirstFrameWatch(window, std::move(then), latestMs);
}

} // namespace toolkit
