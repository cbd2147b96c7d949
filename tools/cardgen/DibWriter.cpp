/*
 * Builds a bitmap in memory by appending three blocks in a fixed order: a 40-byte header, 1024
 * bytes of palette and one byte for each pixel. The header has to agree with what follows it; a
 * 100 x 136 card gives 40 + 1024 + 13600 = 14664 bytes.
 */
#include "DibWriter.h"

#include <QtEndian>

namespace cardgen {

namespace {

constexpr quint32 kInfoHeaderSize = 40;
constexpr qint32 kPixelsPerMetre = 11811; // 300 dots per inch
constexpr quint32 kColours = 256;

// Writes the value low byte first whatever the byte order of the machine. Callers name T so that a
// bare 1 or 0 takes the width of its field and not that of int.
template <typename T> void append(QByteArray& bytes, T value) {
    char little[sizeof(T)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof(T));
}

void appendInfoHeader(QByteArray& bytes, const QImage& indexed) {
    append<quint32>(bytes, kInfoHeaderSize);
    append<qint32>(bytes, indexed.width());
    append<qint32>(bytes, indexed.height()); // positive: bottom row first
    append<quint16>(bytes, 1);               // planes
    append<quint16>(bytes, 8);               // bits per pixel
    append<quint32>(bytes, 0);               // uncompressed
    append<quint32>(bytes, quint32(indexed.width() * indexed.height()));
    append<qint32>(bytes, kPixelsPerMetre);
    append<qint32>(bytes, kPixelsPerMetre);
    append<quint32>(bytes, kColours);
    append<quint32>(bytes, kColours);
}

void appendPalette(QByteArray& bytes, const QImage& indexed) {
    const QList<QRgb> table = indexed.colorTable();
    for (quint32 i = 0; i < kColours; ++i) {
        // A shorter colour table is filled up with black, since the header promises 256 entries.
        const QRgb rgb = i < quint32(table.size()) ? table[i] : 0;
        bytes.append(char(qBlue(rgb)));
        bytes.append(char(qGreen(rgb)));
        bytes.append(char(qRed(rgb)));
        bytes.append(char(0));
    }
}

} // namespace

QByteArray encodeDib(const QImage& indexed) {
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    Q_ASSERT(indexed.width() % 4 == 0);
    QByteArray bytes;
    appendInfoHeader(bytes, indexed);
    appendPalette(bytes, indexed);
    for (int y = indexed.height() - 1; y >= 0; --y) {
        bytes.append(reinterpret_cast<const char*>(indexed.constScanLine(y)), indexed.width());
    }
    return bytes;
}

} // namespace cardgen
