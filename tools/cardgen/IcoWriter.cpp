/*
 * Reduces a picture to sixteen fixed colours and encodes it as an icon file holding one image. The
 * bytes are appended strictly in file order: directory, entry, info header, palette, colour rows
 * and mask. Sizes are worked out first because the headers in front of the pixels contain them.
 * Both public steps use the same palette, so the pixel indices written by toSixteenColours match
 * the colours stored by encodeIco.
 */
#include "IcoWriter.h"

#include <QtEndian>

#include <limits>

namespace cardgen {

namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;
constexpr int kColours = 16;

template <typename T> void append(QByteArray& bytes, T value) {
    char little[sizeof(T)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof(T));
}

int colourRowBytes(int width) {
    // Four bits per pixel, rounded up to whole 32-bit words: 32 pixels take 16 bytes and 33 take
    // 20.
    return (width * 4 + 31) / 32 * 4;
}
int maskRowBytes(int width) {
    return (width + 31) / 32 * 4;
}

int nearest(const QList<QRgb>& palette, QRgb rgb) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(rgb) - qRed(palette[i]);
        const int dg = qGreen(rgb) - qGreen(palette[i]);
        const int db = qBlue(rgb) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        // The strict comparison lets the earlier entry win a tie: (64, 0, 0) is equally far from
        // black and dark red and becomes black. Alpha plays no part.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void appendDirectory(QByteArray& bytes, const QImage& image, int imageBytes) {
    append<quint16>(bytes, 0); // reserved
    append<quint16>(bytes, 1); // an icon, not a cursor
    append<quint16>(bytes, 1); // one picture
    // One byte each for width and height. A size of 256 wraps to 0, which the format reads as 256.
    bytes.append(char(image.width()));
    bytes.append(char(image.height()));
    bytes.append(char(kColours));
    bytes.append(char(0));
    append<quint16>(bytes, 1); // planes
    append<quint16>(bytes, 4); // bits per pixel
    append<quint32>(bytes, quint32(imageBytes));
    append<quint32>(bytes, kDirectorySize + kEntrySize);
}

void appendInfoHeader(QByteArray& bytes, const QImage& image, int pixelBytes) {
    append<quint32>(bytes, kInfoHeaderSize);
    append<qint32>(bytes, image.width());
    append<qint32>(bytes, image.height() * 2); // colour rows and mask rows together
    append<quint16>(bytes, 1);
    append<quint16>(bytes, 4);
    append<quint32>(bytes, 0);
    append<quint32>(bytes, quint32(pixelBytes));
    append<qint32>(bytes, 0);
    append<qint32>(bytes, 0);
    append<quint32>(bytes, kColours);
    append<quint32>(bytes, 0);
}

void appendColourRows(QByteArray& bytes, const QImage& image) {
    // Rows are stored bottom up, as bitmaps in icons require.
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(colourRowBytes(image.width()), '\0');
        for (int x = 0; x < image.width(); ++x) {
            const int index = image.pixelIndex(x, y) & 0x0f;
            // The left pixel of each pair takes the high four bits, so indices 12 and 3 become
            // 0xC3.
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        bytes.append(row);
    }
}

} // namespace

QList<QRgb> standardSixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage toSixteenColours(const QImage& picture) {
    const QList<QRgb> palette = standardSixteenColours();
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            indexed.setPixel(x, y, uint(nearest(palette, picture.pixel(x, y))));
        }
    }
    return indexed;
}

// The image must be indexed by standardSixteenColours, as its own colour table is not written. A
// 32 by 32 image needs 40 + 64 + 512 + 128 = 744 bytes after the 22 of directory and entry.
QByteArray encodeIco(const QImage& sixteenColours) {
    const int colourBytes = colourRowBytes(sixteenColours.width()) * sixteenColours.height();
    const int maskBytes = maskRowBytes(sixteenColours.width()) * sixteenColours.height();
    const int imageBytes = kInfoHeaderSize + kColours * 4 + colourBytes + maskBytes;
    QByteArray bytes;
    appendDirectory(bytes, sixteenColours, imageBytes);
    appendInfoHeader(bytes, sixteenColours, colourBytes + maskBytes);
    for (QRgb rgb : standardSixteenColours()) {
        // Palette entries are stored as blue, green, red and a zero byte.
        bytes.append(char(qBlue(rgb)));
        bytes.append(char(qGreen(rgb)));
        bytes.append(char(qRed(rgb)));
        bytes.append(char(0));
    }
    appendColourRows(bytes, sixteenColours);
    // Zero mask bits mark every pixel as opaque.
    bytes.append(QByteArray(maskBytes, '\0'));
    return bytes;
}

} // namespace cardgen
