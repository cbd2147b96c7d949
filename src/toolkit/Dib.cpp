/*
 * Proves a picture's bytes sound before any pixel is read, then copies them into an image.
 * CheckDib tests the expected size, the header, the total length and the palette in that order,
 * because each test relies on those before it. DecodeDib runs CheckDib first, so the decoding
 * helpers index the bytes with no bounds tests of their own. Errors travel as texts, and an empty
 * text means the test passed.
 */
#include "Dib.h"

#include <algorithm>

#include <QtEndian>

namespace toolkit {

namespace {

constexpr int kInfoHeaderSize = kDibPaletteOffset;
constexpr int kPaletteEntries = 256;
constexpr int kPaletteSize = kDibPixelsOffset - kDibPaletteOffset;
constexpr qint64 kPixelsPerMetre = 11811;

// Rows are padded to a multiple of 4 bytes: a width of 71 takes 72 bytes, and 72 stays 72. Working
// in 64 bits keeps the addition from overflowing for widths near the int limit.
qint64 rowStride(int width) {
    return (qint64(width) + 3) / 4 * 4;
}

qint64 pixelBytes(QSize size) {
    return rowStride(size.width()) * size.height();
}

struct HeaderField {
    const char* name;
    int offset;
    int width; // 2 or 4 bytes
    bool isSigned;
};

constexpr HeaderField kSizeField{"header size", 0, 4, false};
constexpr HeaderField kWidthField{"width", 4, 4, true};
constexpr HeaderField kHeightField{"height", 8, 4, true};
constexpr HeaderField kPlanesField{"planes", 12, 2, false};
constexpr HeaderField kBitCountField{"bits per pixel", 14, 2, false};
constexpr HeaderField kCompressionField{"compression", 16, 4, false};
constexpr HeaderField kImageSizeField{"image size", 20, 4, false};
constexpr HeaderField kXResolutionField{"horizontal resolution", 24, 4, true};
constexpr HeaderField kYResolutionField{"vertical resolution", 28, 4, true};
constexpr HeaderField kColoursUsedField{"colours used", 32, 4, false};
constexpr HeaderField kColoursImportantField{"important colours", 36, 4, false};

// Makes no length test, so the caller must have at least the whole header. The wide result holds
// both readings of a 4-byte field: four 0xFF bytes give -1 when signed and 4294967295 when not. A
// 2-byte field is read as unsigned whatever isSigned says.
qint64 readField(const QByteArray& bytes, const HeaderField& field) {
    const auto* at = reinterpret_cast<const uchar*>(bytes.constData()) + field.offset;
    if (field.width == 2) {
        return qFromLittleEndian<quint16>(at);
    }
    return field.isSigned ? qint64(qFromLittleEndian<qint32>(at))
                          : qint64(qFromLittleEndian<quint32>(at));
}

// Returns an error text when the field does not hold the expected value.
QString checkField(const QByteArray& bytes, const HeaderField& field, qint64 expected) {
    const qint64 found = readField(bytes, field);
    if (found == expected) {
        return {};
    }
    return QStringLiteral("header field %1 is %2, expected %3")
        .arg(QLatin1String(field.name))
        .arg(found)
        .arg(expected);
}

// Reports the first mismatch in table order. The height is read as signed and the expected one is
// positive, so a bitmap with a negative height (top row first) fails here.
QString checkHeader(const QByteArray& bytes, QSize size) {
    const struct {
        const HeaderField& field;
        qint64 expected;
    } checks[] = {
        {kSizeField, kInfoHeaderSize},
        {kWidthField, size.width()},
        {kHeightField, size.height()},
        {kPlanesField, 1},
        {kBitCountField, 8},
        {kCompressionField, 0},
        {kImageSizeField, pixelBytes(size)},
        {kXResolutionField, kPixelsPerMetre},
        {kYResolutionField, kPixelsPerMetre},
        {kColoursUsedField, kPaletteEntries},
        {kColoursImportantField, kPaletteEntries},
    };
    for (const auto& check : checks) {
        if (QString error = checkField(bytes, check.field, check.expected); !error.isEmpty()) {
            return error;
        }
    }
    return {};
}

// Needs the full length checked beforehand. For entry 2 the byte looked at is 40 + 2 * 4 + 3 = 51.
QString checkPalette(const QByteArray& bytes) {
    for (int entry = 0; entry < kPaletteEntries; ++entry) {
        if (bytes[kInfoHeaderSize + entry * 4 + 3] != 0) {
            return QStringLiteral("palette entry %1 has a non-zero fourth byte").arg(entry);
        }
    }
    return {};
}

// Entries store blue first, so red is byte 2; qRgb makes the colour fully opaque.
QRgb paletteColour(const uchar* palette, uchar index) {
    const uchar* entry = palette + index * 4;
    return qRgb(entry[2], entry[1], entry[0]);
}

// The picture keeps its own 8-bit form: a quarter of the memory of 32-bit pixels, and
// exactly the same colours when drawn.
QImage decodePixels(const QByteArray& bytes, QSize size) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* palette = data + kInfoHeaderSize;
    const uchar* pixels = palette + kPaletteSize;
    QImage image(size, QImage::Format_Indexed8);
    QList<QRgb> colours(kPaletteEntries);
    for (int entry = 0; entry < kPaletteEntries; ++entry) {
        colours[entry] = paletteColour(palette, static_cast<uchar>(entry));
    }
    image.setColorTable(colours);
    for (int row = 0; row < size.height(); ++row) {
        const uchar* in = pixels + rowStride(size.width()) * row;
        std::copy(in, in + size.width(), image.scanLine(size.height() - 1 - row));
    }
    return image;
}

DibResult failure(const QString& error) {
    return {QImage(), error};
}

} // namespace

QString CheckDib(const QByteArray& bytes, QSize expectedSize) {
    if (expectedSize.width() <= 0 || expectedSize.height() <= 0) {
        return QStringLiteral("expected dimensions %1 x %2 are not a picture size")
            .arg(expectedSize.width())
            .arg(expectedSize.height());
    }
    if (bytes.size() < kInfoHeaderSize) {
        return QStringLiteral("data of %1 bytes is too short for the %2-byte header")
            .arg(bytes.size())
            .arg(kInfoHeaderSize);
    }
    if (QString error = checkHeader(bytes, expectedSize); !error.isEmpty()) {
        return error;
    }
    // The length must match exactly, so trailing bytes are refused too. A 71 x 96 picture needs 40
    // + 1024 + 72 * 96 = 7976 bytes.
    const qint64 expectedLength = kInfoHeaderSize + kPaletteSize + pixelBytes(expectedSize);
    if (bytes.size() != expectedLength) {
        return QStringLiteral("data is %1 bytes long, expected %2 for a %3 x %4 picture")
            .arg(bytes.size())
            .arg(expectedLength)
            .arg(expectedSize.width())
            .arg(expectedSize.height());
    }
    return checkPalette(bytes);
}

DibResult DecodeDib(const QByteArray& bytes, QSize expectedSize) {
    if (QString error = CheckDib(bytes, expectedSize); !error.isEmpty()) {
        return failure(error);
    }
    return {decodePixels(bytes, expectedSize), QString()};
}

} // namespace toolkit
