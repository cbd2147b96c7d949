#pragma once

#include <QWidget>
#include <functional>

namespace toolkit {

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

// A windowless control: a rectangle on its parent's client area with a place in the
// z-order. Its rectangle alone decides whether the mouse hits it; a left-button press
// captures the mouse until the release (or until the window cancels the capture).
class TControl : public QWidget {
public:
    explicit TControl(QWidget* parent);

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetPosition(QPoint topLeft) { move(topLeft); }
    void SetBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }

    void BringToFront() { raise(); }
    void SendToBack() { lower(); }
    // Redraws the control (and whatever its move uncovered) before returning.
    void Repaint() { repaint(); }

    // Sends the release that ends a captured press, where the pointer lies now.
    void CancelCapture();

    MouseButtonHandler OnMouseDown;
    MouseMoveHandler OnMouseMove;
    MouseButtonHandler OnMouseUp;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Press(QMouseEvent* event, TShiftState extra);
};

} // namespace toolkit
