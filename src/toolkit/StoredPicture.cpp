#include "StoredPicture.h"

#include "Dib.h"

namespace toolkit {

// Rows are padded to a multiple of four bytes: a width of 71 gives a stride of 72.
StoredPicture::StoredPicture(QByteArray bytes, QSize size)
    : bytes_(std::move(bytes)), size_(size), stride_((size.width() + 3) / 4 * 4) {
    const auto* palette = reinterpret_cast<const uchar*>(bytes_.constData()) + kDibPaletteOffset;
    for (std::size_t entry = 0; entry < colours_.size(); ++entry) {
        const uchar* at = palette + entry * 4;
        // An entry holds blue, green and red in that order; its fourth byte is not used.
        colours_[entry] = qRgb(at[2], at[1], at[0]);
    }
}

QImage StoredPicture::Part(const QRect& area) const {
    // The result has the size of the clipped area, which may be smaller than the one asked for.
    const QRect part = area & QRect(QPoint(0, 0), size_);
    if (isNull() || part.isEmpty())
        return QImage();
    const auto* pixels = reinterpret_cast<const uchar*>(bytes_.constData()) + kDibPixelsOffset;
    QImage image(part.size(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        // In a picture 96 rows high, row 0 from the top is stored row 95.
        const int row = size_.height() - 1 - (part.top() + y); // stored bottom row first
        const uchar* in = pixels + stride_ * row + part.left();
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            out[x] = colours_[in[x]];
    }
    return image;
}

QImage StoredPicture::ToImage() const {
    return isNull() ? QImage() : DecodeDib(bytes_, size_).image;
}

} // namespace toolkit
