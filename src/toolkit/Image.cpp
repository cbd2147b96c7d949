#include "Image.h"

#include <QPainter>

namespace toolkit {

TImage::TImage(QWidget* parent) : TControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::SetPicture(const QPixmap& picture, const QPixmap& doubleSize) {
    picture_ = picture;
    doubleSize_ = doubleSize;
    doubleSize_.setDevicePixelRatio(2.0);
    update();
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const bool scaled = devicePixelRatioF() > 1.0 && !doubleSize_.isNull();
    painter.drawPixmap(0, 0, scaled ? doubleSize_ : picture_);
}

} // namespace toolkit
