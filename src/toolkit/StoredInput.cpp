#include "StoredInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>

namespace toolkit {

namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

class InputSwallower : public QObject {
public:
    InputSwallower() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputSwallower() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return IsInput(event->type());
    }
};

// What the window system stored up is waiting already and goes in the first rounds; the
// bound only ends the rounds that a running timer (the deal's) would keep going.
constexpr int MaxDrainMs = 30;

} // namespace

void DropStoredInput() {
    if (!QCoreApplication::instance())
        return;
    InputSwallower swallower;
    QCoreApplication::processEvents(QEventLoop::AllEvents, MaxDrainMs);
}

} // namespace toolkit
