/*
 * Accepts one exact icon layout and unpacks its 4-bit pixels into a 32-bit image. checkLayout
 * compares the length, the header fields and the mask first, so the decoding loop can index the
 * bytes without further tests.
 */
#include "IconFile.h"

#include <QtEndian>

namespace toolkit {

namespace {

constexpr int kSide = 32;
constexpr int kColours = 16;
constexpr int kDirectorySize = 6 + 16;
constexpr int kHeaderSize = 40;
// The offsets build on one another: palette at 22 + 40 = 62, rows at 62 + 64 = 126, mask at 126 +
// 32 * 16 = 638, end at 638 + 32 * 4 = 766.
constexpr int kPaletteOffset = kDirectorySize + kHeaderSize;
constexpr int kRowsOffset = kPaletteOffset + kColours * 4;
constexpr int kRowBytes = kSide / 2;
constexpr int kMaskOffset = kRowsOffset + kSide * kRowBytes;
constexpr int kMaskRowBytes = 4;
constexpr int kFileSize = kMaskOffset + kSide * kMaskRowBytes;

quint32 field(const QByteArray& bytes, int offset, int width) {
    const auto* at = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    if (width == 1)
        return *at;
    return width == 2 ? qFromLittleEndian<quint16>(at) : qFromLittleEndian<quint32>(at);
}

QString checkLayout(const QByteArray& bytes) {
    // The length comes first because field() reads without a bounds test. The header counts the
    // mask's rows with the picture's, hence 64 rows for a height of 32.
    if (bytes.size() != kFileSize)
        return QStringLiteral("the file is %1 bytes long, expected %2")
            .arg(bytes.size())
            .arg(kFileSize);
    const struct {
        const char* name;
        int offset;
        int width;
        quint32 expected;
    } checks[] = {
        {"type", 2, 2, 1},
        {"pictures", 4, 2, 1},
        {"width", 6, 1, kSide},
        {"height", 7, 1, kSide},
        {"picture offset", 18, 4, kDirectorySize},
        {"header size", 22, 4, kHeaderSize},
        {"rows with mask", 30, 4, 2 * kSide},
        {"bits per pixel", 36, 2, 4},
        {"compression", 38, 4, 0},
    };
    for (const auto& check : checks)
        if (const quint32 found = field(bytes, check.offset, check.width); found != check.expected)
            return QStringLiteral("%1 is %2, expected %3")
                .arg(QLatin1String(check.name))
                .arg(found)
                .arg(check.expected);
    // A set mask bit marks a transparent pixel, so a single non-zero byte is enough to refuse the
    // file.
    for (int at = kMaskOffset; at < kFileSize; ++at)
        if (bytes[at] != 0)
            return QStringLiteral("the picture is not opaque");
    return {};
}

// Colours are stored blue, green, red. The casts matter where char is signed: 0xFF would otherwise
// become -1.
QRgb paletteColour(const QByteArray& bytes, int index) {
    const int at = kPaletteOffset + index * 4;
    return qRgb(uchar(bytes[at + 2]), uchar(bytes[at + 1]), uchar(bytes[at]));
}

} // namespace

IconResult decodeIconFile(const QByteArray& bytes) {
    if (QString error = checkLayout(bytes); !error.isEmpty())
        return {QImage(), error};
    QImage image(kSide, kSide, QImage::Format_RGB32);
    for (int row = 0; row < kSide; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(kSide - 1 - row));
        for (int x = 0; x < kSide; ++x) {
            // Each byte holds two pixels, the left one in the high half: x = 4 takes the high half
            // of byte 2, x = 5 the low half. An index is at most 15, so it stays inside the
            // palette.
            const auto packed = uchar(bytes[kRowsOffset + row * kRowBytes + x / 2]);
            line[x] = paletteColour(bytes, x % 2 == 0 ? packed >> 4 : packed & 0x0f);
        }
    }
    return {image, QString()};
}

} // namespace toolkit
