#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <array>

namespace toolkit {

// A card picture in its stored form: the bytes of a device-independent bitmap of 8 bits a
// pixel with its own palette, bottom row first (see Dib.h), read where they lie and
// converted for the screen only in the part that is drawn. Kept in the program's resources,
// the bytes are never copied: the picture costs its palette and nothing else.
class StoredPicture {
public:
    StoredPicture() = default;
    // `bytes` must be such a picture of `size` (CheckDib); they are shared, not copied.
    StoredPicture(QByteArray bytes, QSize size);

    bool isNull() const { return bytes_.isNull(); }
    QSize size() const { return size_; }
    // The part `area` of the picture (clipped to it), in the screen's 32-bit form.
    QImage Part(const QRect& area) const;
    // The whole picture, upright and 8-bit with its palette, as DecodeDib gives it.
    QImage ToImage() const;

private:
    QByteArray bytes_;
    QSize size_;
    qsizetype stride_ = 0;
    std::array<QRgb, 256> colours_{};
};

} // namespace toolkit
