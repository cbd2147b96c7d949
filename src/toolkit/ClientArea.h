#pragma once

#include <QWidget>
#include <functional>

namespace toolkit {

// The window's client area. It asks for as much room as its visible controls reach to the
// right and bottom (its minimum size), so the surrounding scroll view shows scroll bars
// exactly while some control lies past the visible part. The extent is worked out again
// whenever a control moves, changes size, or is shown or hidden.
class ClientArea : public QWidget {
public:
    ClientArea();

    QSize Extent() const { return minimumSize(); }
    // How far the visible controls reach, leaving out one of them (a card being dragged).
    QSize ExtentWithout(const QWidget* leftOut) const;

    std::function<void()> OnExtentChanged;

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
