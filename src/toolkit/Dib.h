#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace toolkit {

struct DibResult {
    QImage image;  // Format_Indexed8 with the picture's own palette, opaque
    QString error; // empty when the picture was read
    bool ok() const { return error.isEmpty(); }
};

// Reads a card picture stored as a device-independent bitmap without file header: a 40-byte
// information header, a palette of 256 entries (blue, green, red, 0) and the rows of 8-bit
// pixels, bottom row first. Only a picture of exactly the given size in exactly that layout
// is accepted; anything else is rejected with an error naming what is wrong.
DibResult DecodeDib(const QByteArray& bytes, QSize expectedSize);

// The checks DecodeDib makes, without decoding: empty when the bytes are such a picture.
QString CheckDib(const QByteArray& bytes, QSize expectedSize);

// Where a picture's parts lie in its bytes: the palette after the 40-byte header, the rows
// after the palette's 256 entries of 4 bytes.
inline constexpr int kDibPaletteOffset = 40;
inline constexpr int kDibPixelsOffset = kDibPaletteOffset + 256 * 4;

} // namespace toolkit
