#include "StoredPicture.h"

#include "Dib.h"

#include <bit>
#include <cstring>

namespace toolkit {

namespace {

// A palette entry (blue, green, red and a spare byte) as an opaque pixel of the screen. On a
// little-endian machine the four bytes read as one word are already 0x00RRGGBB.
QRgb Colour(const uchar* palette, uchar index) {
    const uchar* at = palette + index * 4;
    if constexpr (std::endian::native == std::endian::little) {
        quint32 word;
        std::memcpy(&word, at, sizeof word);
        return word | 0xff000000u;
    } else {
        return qRgb(at[2], at[1], at[0]);
    }
}

} // namespace

StoredPicture::StoredPicture(QByteArray bytes, QSize size)
    : bytes_(std::move(bytes)), size_(size), stride_((size.width() + 3) / 4 * 4) {}

QImage StoredPicture::Part(const QRect& area) const {
    const QRect part = area & QRect(QPoint(0, 0), size_);
    if (isNull() || part.isEmpty())
        return QImage();
    const auto* palette = reinterpret_cast<const uchar*>(bytes_.constData()) + kDibPaletteOffset;
    const uchar* pixels = palette + (kDibPixelsOffset - kDibPaletteOffset);
    QImage image(part.size(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        const int row = size_.height() - 1 - (part.top() + y); // stored bottom row first
        const uchar* in = pixels + stride_ * row + part.left();
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            out[x] = Colour(palette, in[x]);
    }
    return image;
}

QImage StoredPicture::ToImage() const {
    return isNull() ? QImage() : decodeDib(bytes_, size_).image;
}

} // namespace toolkit
