#include "Control.h"

#include "Form.h"

#include <QMouseEvent>

namespace toolkit {

namespace {

MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Other;
    }
}

TShiftState ShiftOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

TShiftState ShiftOf(const QMouseEvent* event) {
    return ShiftOf(event->buttons(), event->modifiers());
}

TForm* FormOf(QWidget* widget) {
    return dynamic_cast<TForm*>(widget->window());
}

} // namespace

TControl::TControl(QWidget* parent) : QWidget(parent) {}

void TControl::mousePressEvent(QMouseEvent* event) {
    Press(event, 0);
}

// The second press of a double click reaches the control as one more press.
void TControl::mouseDoubleClickEvent(QMouseEvent* event) {
    Press(event, ssDouble);
}

void TControl::Press(QMouseEvent* event, TShiftState extra) {
    const MouseButton button = ButtonOf(event->button());
    if (button == MouseButton::Left)
        if (TForm* form = FormOf(this))
            form->SetCapture(this);
    if (OnMouseDown)
        OnMouseDown(this, button, ShiftOf(event) | extra, qRound(event->position().x()),
                    qRound(event->position().y()));
}

void TControl::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove)
        OnMouseMove(this, ShiftOf(event), qRound(event->position().x()),
                    qRound(event->position().y()));
    if (TForm* form = FormOf(this); form && form->Captured() == this)
        form->CapturedPointerMoved();
}

void TControl::mouseReleaseEvent(QMouseEvent* event) {
    const MouseButton button = ButtonOf(event->button());
    if (button == MouseButton::Left) {
        TForm* form = FormOf(this);
        if (form && form->Captured() != this)
            return; // the capture was cancelled and its release already sent
        if (form)
            form->SetCapture(nullptr);
    }
    if (OnMouseUp)
        OnMouseUp(this, button, ShiftOf(event), qRound(event->position().x()),
                  qRound(event->position().y()));
}

void TControl::CancelCapture() {
    if (OnMouseUp) {
        const QPoint local = mapFromGlobal(QCursor::pos());
        OnMouseUp(this, MouseButton::Left, 0, local.x(), local.y());
    }
}

} // namespace toolkit
