#include "Image.h"

#include "ClientArea.h"

#include <QPainter>

namespace toolkit {

TImage::TImage(ClientArea* parent) : TControl(parent) {
    SetOpaque(true);
}

void TImage::SetPicture(const StoredPicture& picture, const QImage& doubleSize) {
    picture_ = picture;
    whole_ = QImage();
    doubleSize_ = doubleSize;
    doubleSize_.setDevicePixelRatio(2.0);
    update();
}

// Only the part to be painted is converted: of a card under others, a narrow strip. Drawn
// in its 8-bit form, the picture would go through Qt's generic path, which hands every
// card's rows to helper threads and waits for them, on every paint.
void TImage::Paint(QPainter& painter, const QRect& shown) const {
    const QRect area = shown & rect();
    if (painter.device()->devicePixelRatioF() > 1.0 && !doubleSize_.isNull()) {
        QImage part = doubleSize_.copy(QRect(area.topLeft() * 2, area.size() * 2))
                          .convertToFormat(QImage::Format_RGB32);
        part.setDevicePixelRatio(2.0);
        painter.drawImage(area.topLeft(), part);
        return;
    }
    if (area != rect()) {
        painter.drawImage(area.topLeft(), picture_.Part(area));
        return;
    }
    if (whole_.isNull())
        whole_ = picture_.Part(area);
    painter.drawImage(area.topLeft(), whole_);
}

} // namespace toolkit
