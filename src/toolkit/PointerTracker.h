#pragma once

#include <QObject>
#include <QPoint>

namespace toolkit {

// Follows the pointer through the mouse events the application receives. Synthetic events
// (tests) and real ones move it alike, which QCursor::pos() does not do everywhere.
class PointerTracker : public QObject {
public:
    PointerTracker();
    ~PointerTracker() override;
    QPoint Position() const { return position_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint position_;
};

} // namespace toolkit
