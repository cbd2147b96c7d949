#pragma once

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <functional>

class QPainter;

namespace toolkit {

class ClientArea;
class ControlHost;

enum class MouseButton { Left, Right, Middle, Other };

// Held buttons and modifiers at a mouse event.
enum ShiftFlag : int {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = int;

class TControl;
using MouseButtonHandler =
    std::function<void(TControl* sender, MouseButton button, TShiftState shift, int x, int y)>;
using MouseMoveHandler = std::function<void(TControl* sender, TShiftState shift, int x, int y)>;

// A windowless control: a rectangle on its client area with a place in the z-order, drawn
// by the client area in that order. Its rectangle alone decides whether the mouse hits it;
// a left-button press captures the mouse until the release (or until the window cancels
// the capture).
class TControl : public QObject {
public:
    explicit TControl(ControlHost* host);
    ~TControl() override;

    int Left() const { return bounds_.x(); }
    int Top() const { return bounds_.y(); }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    void SetPosition(QPoint topLeft) { SetGeometry(QRect(topLeft, bounds_.size())); }
    void SetBounds(int left, int top, int width, int height) {
        SetGeometry(QRect(left, top, width, height));
    }

    void BringToFront();
    void SendToBack();
    // Redraws the control (and whatever its move uncovered) before returning.
    void Repaint();

    // Sends the release that ends a captured press, where the pointer lies now.
    void CancelCapture();

    // Where the control lies, in its client area's coordinates.
    QRect geometry() const { return bounds_; }
    QPoint pos() const { return bounds_.topLeft(); }
    QSize size() const { return bounds_.size(); }
    QRect rect() const { return QRect(QPoint(0, 0), bounds_.size()); }
    QWidget* parentWidget() const;
    QPoint mapToGlobal(QPoint local) const;
    // The control alone, drawn as the screen shows it.
    QPixmap grab() const;

    MouseButtonHandler OnMouseDown;
    MouseMoveHandler OnMouseMove;
    MouseButtonHandler OnMouseUp;

protected:
    // Marks the control to be drawn again when the window next paints.
    void update();
    // A control that covers its whole rectangle: nothing beneath it needs drawing.
    void SetOpaque(bool opaque) { opaque_ = opaque; }

private:
    friend class ClientArea;

    // Draws the part `area` (the control's own coordinates) of the control; the painter's
    // origin is the control's top-left corner.
    virtual void Paint(QPainter& painter, const QRect& area) const = 0;
    // Lets go of what drawing it kept (the table keeps that for a few controls only).
    virtual void ForgetDrawing() {}
    bool Opaque() const { return opaque_; }
    void SetGeometry(const QRect& bounds);

    void Press(MouseButton button, QPoint local, TShiftState shift);
    void Move(QPoint local, TShiftState shift);
    void Release(MouseButton button, QPoint local, TShiftState shift);

    ControlHost* host_;
    QRect bounds_;
    bool opaque_ = false;
};

} // namespace toolkit
