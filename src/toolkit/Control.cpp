/*
 * Gives a windowless control its place, stacking, redraws and mouse handling through its host,
 * where it registers on construction and which it leaves on destruction. A left press takes the
 * pointer capture from the top-level window, and the matching release gives it back before
 * OnMouseUp runs.
 */
#include "Control.h"

#include "ControlHost.h"
#include "PointerCapture.h"

#include <QCursor>
#include <QPainter>
#include <QWidget>

namespace toolkit {

namespace {

// None when the top-level window is no PointerCapture; the mouse handlers then work without
// capture.
PointerCapture* CaptureOf(ControlHost* host) {
    return dynamic_cast<PointerCapture*>(host->Widget()->window());
}

} // namespace

TControl::TControl(ControlHost* host) : QObject(host->Widget()), host_(host) {
    host_->Add(this);
}

TControl::~TControl() {
    host_->Remove(this);
}

void TControl::SetGeometry(const QRect& bounds) {
    if (bounds == bounds_)
        return;
    const QRect old = bounds_;
    // The host compares the control's new place with the old one, so the bounds change before it
    // is told.
    bounds_ = bounds;
    host_->ControlMoved(this, old);
}

void TControl::BringToFront() {
    host_->Raise(this);
}

void TControl::SendToBack() {
    host_->Lower(this);
}

void TControl::Repaint() {
    host_->PaintNow(bounds_);
}

void TControl::update() {
    host_->InvalidateShown(this);
}

QWidget* TControl::parentWidget() const {
    return host_->Widget();
}

QPoint TControl::mapToGlobal(QPoint local) const {
    return parentWidget()->mapToGlobal(local + pos());
}

QPixmap TControl::grab() const {
    const qreal ratio = parentWidget()->devicePixelRatioF();
    // Sized in device pixels: a 70 by 100 control at ratio 2 gets a 140 by 200 picture.
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(parentWidget()->palette().window().color());
    QPainter painter(&picture);
    Paint(painter, rect());
    return picture;
}

void TControl::Press(MouseButton button, QPoint local, TShiftState shift) {
    if (button == MouseButton::Left)
        if (PointerCapture* capture = CaptureOf(host_))
            capture->SetCapture(this);
    if (OnMouseDown)
        OnMouseDown(this, button, shift, local.x(), local.y());
}

void TControl::Move(QPoint local, TShiftState shift) {
    if (OnMouseMove)
        OnMouseMove(this, shift, local.x(), local.y());
    // Checked after OnMouseMove, since the handler may have ended the capture.
    if (PointerCapture* capture = CaptureOf(host_); capture && capture->Captured() == this)
        capture->CapturedPointerMoved();
}

void TControl::Release(MouseButton button, QPoint local, TShiftState shift) {
    if (button == MouseButton::Left) {
        PointerCapture* capture = CaptureOf(host_);
        if (capture && capture->Captured() != this)
            return; // the capture was cancelled and its release already sent
        if (capture)
            capture->SetCapture(nullptr);
    }
    if (OnMouseUp)
        OnMouseUp(this, button, shift, local.x(), local.y());
}

// Stands in for the left release, at the cursor's present place in the control's coordinates and
// with an empty shift state.
void TControl::CancelCapture() {
    if (OnMouseUp) {
        const QPoint local = parentWidget()->mapFromGlobal(QCursor::pos()) - pos();
        OnMouseUp(this, MouseButton::Left, 0, local.x(), local.y());
    }
}

} // namespace toolkit
