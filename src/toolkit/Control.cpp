#include "Control.h"

#include "ClientArea.h"
#include "Form.h"

#include <QCursor>
#include <QPainter>

namespace toolkit {

namespace {

TForm* FormOf(const ClientArea* host) {
    return dynamic_cast<TForm*>(host->window());
}

} // namespace

TControl::TControl(ClientArea* parent) : QObject(parent), host_(parent) {
    host_->Add(this);
}

TControl::~TControl() {
    host_->Remove(this);
}

void TControl::SetGeometry(const QRect& bounds) {
    if (bounds == bounds_)
        return;
    const QRect old = bounds_;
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

QPoint TControl::mapToGlobal(QPoint local) const {
    return host_->mapToGlobal(local + pos());
}

QPixmap TControl::grab() const {
    const qreal ratio = host_->devicePixelRatioF();
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(host_->palette().window().color());
    QPainter painter(&picture);
    Paint(painter, rect());
    return picture;
}

void TControl::Press(MouseButton button, QPoint local, TShiftState shift) {
    if (button == MouseButton::Left)
        if (TForm* form = FormOf(host_))
            form->SetCapture(this);
    if (OnMouseDown)
        OnMouseDown(this, button, shift, local.x(), local.y());
}

void TControl::Move(QPoint local, TShiftState shift) {
    if (OnMouseMove)
        OnMouseMove(this, shift, local.x(), local.y());
    if (TForm* form = FormOf(host_); form && form->Captured() == this)
        form->CapturedPointerMoved();
}

void TControl::Release(MouseButton button, QPoint local, TShiftState shift) {
    if (button == MouseButton::Left) {
        TForm* form = FormOf(host_);
        if (form && form->Captured() != this)
            return; // the capture was cancelled and its release already sent
        if (form)
            form->SetCapture(nullptr);
    }
    if (OnMouseUp)
        OnMouseUp(this, button, shift, local.x(), local.y());
}

void TControl::CancelCapture() {
    if (OnMouseUp) {
        const QPoint local = host_->mapFromGlobal(QCursor::pos()) - pos();
        OnMouseUp(this, MouseButton::Left, 0, local.x(), local.y());
    }
}

} // namespace toolkit
