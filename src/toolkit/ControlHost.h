#pragma once

class QRect;
class QWidget;

namespace toolkit {

class TControl;

// What a windowless control asks of the surface it lies on (the client area): a place in
// its z-order, drawing when it changes, and the widget that shows it.
class ControlHost {
public:
    virtual QWidget* Widget() = 0;

protected:
    ~ControlHost() = default;

private:
    friend class TControl;

    virtual void Add(TControl* control) = 0;
    virtual void Remove(TControl* control) = 0;
    virtual void Raise(TControl* control) = 0;
    virtual void Lower(TControl* control) = 0;
    virtual void ControlMoved(TControl* control, const QRect& old) = 0;
    // Marks `rect` to be drawn again when the window next paints.
    virtual void Invalidate(const QRect& rect) = 0;
    // Marks what shows of the control (its rectangle less the opaque controls above it) to
    // be drawn again.
    virtual void InvalidateShown(const TControl* control) = 0;
    // Draws `rect`, with whatever else waits to be drawn, before returning.
    virtual void PaintNow(const QRect& rect) = 0;
};

} // namespace toolkit
