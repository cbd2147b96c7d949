#pragma once

#include "ControlHost.h"
#include "QueuedOnce.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace toolkit {

class TControl;

// The window's client area. It draws its windowless controls bottom to top, leaving out
// what opaque controls above cover, and hands each mouse press to the topmost control
// under the pointer, which keeps the moves and releases until the last button is up.
//
// It asks for as much room as its controls and visible child widgets reach to the right
// and bottom (its minimum size), so the surrounding scroll view shows scroll bars exactly
// while something lies past the visible part. The extent is worked out again whenever a
// control moves or changes size, or a child widget moves, or is shown or hidden.
class ClientArea : public QWidget, public ControlHost {
public:
    ClientArea();
    ~ClientArea() override;

    QWidget* Widget() override { return this; }

    QSize Extent() const { return minimumSize(); }
    // How far the controls reach, leaving out one of them (a card being dragged).
    QSize ExtentWithout(const TControl* leftOut) const;
    // The controls, bottom to top.
    QObjectList StackingOrder() const;
    // The topmost control at `point`, or none.
    TControl* ControlAt(QPoint point) const;

    std::function<void()> OnExtentChanged;

protected:
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Add(TControl* control) override;
    void Remove(TControl* control) override;
    void Raise(TControl* control) override;
    void Lower(TControl* control) override;
    void ControlMoved(TControl* control, const QRect& old) override;
    bool CanSlide(const TControl* control, const QRect& old) const;
    bool ChildWidgetOver(const QRect& span) const;
    bool ExtendSlide(const TControl* control, const QRect& old);
    void BeginSlide(const TControl* control, const QRect& old);
    void FinishSlide();
    void DropSlide();
    void Invalidate(const QRect& rect) override;
    void Mark(const QRect& rect);
    void InvalidateShown(const TControl* control) override;
    void PaintNow(const QRect& rect) override;
    // `sliding`: a control about to slide, whose last slide has not come to rest.
    void HandOver(const TControl* sliding = nullptr);
    void SettleSlid(const TControl* sliding);

    void Press(QMouseEvent* event, int extraShift);
    void PaintPiece(QPainter& painter, TControl* control, const QRect& piece);
    void DrawnWhole(TControl* control);
    bool MoveMayChangeExtent(QRect now, QRect old) const;
    void UpdateExtent();

    std::vector<TControl*> controls_; // bottom to top
    QPointer<TControl> pressed_;      // holds the mouse from a press to the last release
    std::vector<QRect> invalid_;      // marked to be drawn again, not yet handed to Qt
    QueuedOnce handOver_;
    // A control's pixels to move from one place to another when the window next paints:
    // a card taking several steps between two pictures moves once.
    struct Slide {
        const TControl* control; // none once it has gone
        QRect from;
        QRect to;
    };
    std::optional<Slide> slide_;
    struct Slid {
        const TControl* control;
        QRect to;
    };
    std::optional<Slid> slid_;          // the last slide made, until its control comes to rest
    std::vector<TControl*> drawnWhole_; // the last few drawn whole, which keep their drawing
    QueuedOnce extentUpdate_; // many controls move at once in a deal: one update after them
};

} // namespace toolkit
