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

namespace {

// The part of the picture to be painted, in the screen's own pixel format. Drawn in its
// 8-bit form, the picture would be converted by Qt's generic path, which hands every card's
// rows to helper threads and waits for them, on every paint.
QImage ScreenPart(const QImage& picture, const QRect& source, qreal ratio) {
    QImage part = picture.copy(source).convertToFormat(QImage::Format_RGB32);
    part.setDevicePixelRatio(ratio);
    return part;
}

} // namespace

// Only the part to be painted is converted: of a card under others, a narrow strip.
void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const bool scaled = devicePixelRatioF() > 1.0 && !doubleSize_.isNull();
    const QImage& image = scaled ? doubleSize_ : picture_;
    const QRect area = event->rect() & rect();
    const qreal ratio = scaled ? 2.0 : 1.0;
    const QRect source(area.topLeft() * ratio, area.size() * ratio);
    painter.drawImage(area.topLeft(), ScreenPart(image, source, ratio));
}

} // namespace toolkit
