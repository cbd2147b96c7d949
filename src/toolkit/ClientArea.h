#pragma once

#include <QWidget>

namespace toolkit {

// The window's client area. It asks for as much room as its visible controls reach to the
// right and bottom, so the surrounding scroll area shows scroll bars exactly while some
// control lies past the visible part. The size is worked out again whenever a control
// moves, changes size, or is shown or hidden.
class ClientArea : public QWidget {
public:
    ClientArea();

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MoveMayChangeExtent(const QWidget* control, QPoint oldPos) const;
    void ScheduleExtentUpdate();
    void UpdateExtent();

    bool updatePending_ = false;
};

} // namespace toolkit
