#include "Form.h"

#include "ClientArea.h"
#include "Control.h"

#include <QEvent>
#include <QScrollArea>

namespace toolkit {

TForm::TForm()
    : scroll_(new QScrollArea(this)), client_(new ClientArea), topStrip_(new QWidget(this)) {
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->viewport()->setBackgroundRole(QPalette::Window);
    scroll_->setWidget(client_);
    topStrip_->setAutoFillBackground(true);
    topStrip_->raise();
    SetColor(clWhite);
}

QWidget* TForm::Client() const {
    return client_;
}

void TForm::SetColor(TColor color) {
    color_ = ColorToRGB(color);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    setPalette(palette);
    client_->setAutoFillBackground(true);
    client_->update();
    topStrip_->update();
}

void TForm::SetTopStripHeight(int height) {
    topStripHeight_ = height;
    topStrip_->setGeometry(0, 0, width(), height);
}

void TForm::SetClientSize(int width, int height) {
    resize(width, height);
}

void TForm::CancelCapture() {
    TControl* control = captured_;
    captured_ = nullptr;
    if (control)
        control->CancelCapture();
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate)
        CancelCapture();
    return QWidget::event(event);
}

void TForm::resizeEvent(QResizeEvent* event) {
    scroll_->setGeometry(rect());
    topStrip_->setGeometry(0, 0, width(), topStripHeight_);
    QWidget::resizeEvent(event);
}

} // namespace toolkit
