#include "Image.h"

#include <QPaintEvent>
#include <QPainter>

namespace toolkit {

TImage::TImage(QWidget* parent) : TControl(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::SetPicture(const QImage& picture, const QImage& doubleSize) {
    picture_ = picture;
    doubleSize_ = doubleSize;
    doubleSize_.setDevicePixelRatio(2.0);
    update();
}

// Only the part to be painted is converted: of a card under others, a narrow strip.
void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const bool scaled = devicePixelRatioF() > 1.0 && !doubleSize_.isNull();
    const QImage& image = scaled ? doubleSize_ : picture_;
    const QRect area = event->rect();
    const qreal ratio = scaled ? 2.0 : 1.0;
    const QRect source(area.topLeft() * ratio, area.size() * ratio);
    painter.drawImage(area, image, source);
}

} // namespace toolkit
