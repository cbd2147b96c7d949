/*
 * Checks DecodeDib and StoredPicture against pictures built in memory by a formula. A second
 * function works out the colour the same formula gives at a point, so decoded pixels are checked
 * without stored samples. Malformed input is made by damaging one well-formed picture, and each
 * case names words the error must contain.
 */
#include "toolkit/Dib.h"
#include "toolkit/StoredPicture.h"

#include <QtEndian>
#include <QtTest>

namespace {

// A well-formed picture whose palette entry i is (i, 255 - i, i / 2) and whose pixel at
// (x, y), counted from the top row, holds palette entry (x + 3 * y) % 256.
QByteArray goodPicture(QSize size) {
    // Rounds a row up to a multiple of four bytes: width 3 gives 4, width 100 stays 100. The zero
    // fill leaves the padding and each palette entry's fourth byte at 0.
    const int stride = (size.width() + 3) / 4 * 4;
    QByteArray bytes(40 + 1024 + stride * size.height(), '\0');
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    qToLittleEndian<quint32>(40, data);
    qToLittleEndian<qint32>(size.width(), data + 4);
    qToLittleEndian<qint32>(size.height(), data + 8);
    qToLittleEndian<quint16>(1, data + 12);
    qToLittleEndian<quint16>(8, data + 14);
    qToLittleEndian<quint32>(0, data + 16);
    qToLittleEndian<quint32>(quint32(stride * size.height()), data + 20);
    qToLittleEndian<qint32>(11811, data + 24);
    qToLittleEndian<qint32>(11811, data + 28);
    qToLittleEndian<quint32>(256, data + 32);
    qToLittleEndian<quint32>(256, data + 36);
    // Red i and blue i / 2 differ for every entry but 0, so a decoder that swapped them would be
    // caught.
    for (int i = 0; i < 256; ++i) {
        uchar* entry = data + 40 + 4 * i;
        entry[0] = uchar(i / 2); // blue
        entry[1] = uchar(255 - i);
        entry[2] = uchar(i);
    }
    for (int y = 0; y < size.height(); ++y) {
        // Rows are stored bottom first: in a 3 by 2 picture, y = 0 lands at byte 1068 and y = 1 at
        // 1064. A row adds 3 to the index and the heights used are even, so an upside-down decode
        // would be wrong at every pixel.
        uchar* row = data + 40 + 1024 + stride * (size.height() - 1 - y);
        for (int x = 0; x < size.width(); ++x) {
            row[x] = uchar((x + 3 * y) % 256);
        }
    }
    return bytes;
}

// Must keep to the formula of goodPicture. qRgb sets alpha to 255, so decoded colours have to be
// opaque although the palette's fourth byte is 0.
QRgb expectedPixel(int x, int y) {
    const int i = (x + 3 * y) % 256;
    return qRgb(i, 255 - i, i / 2);
}

// Works on its own copy, so the caller's picture can serve for the next row. The offset has to
// leave four bytes before the end.
QByteArray withField32(QByteArray bytes, int offset, qint32 value) {
    qToLittleEndian<qint32>(value, bytes.data() + offset);
    return bytes;
}

QByteArray withField16(QByteArray bytes, int offset, quint16 value) {
    qToLittleEndian<quint16>(value, bytes.data() + offset);
    return bytes;
}

const QSize kCardSize(100, 136);

} // namespace

class TestDibDecoder : public QObject {
    Q_OBJECT

private slots:
    void decodesWellFormedPicture_data();
    void decodesWellFormedPicture();
    void rejectsMalformedPicture_data();
    void rejectsMalformedPicture();
    void rejectsImpossibleExpectedSize();
    void storedPictureDrawsItsPartsUpright_data();
    void storedPictureDrawsItsPartsUpright();
};

void TestDibDecoder::decodesWellFormedPicture_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("card") << kCardSize;
    QTest::newRow("double-size card") << QSize(200, 272);
    QTest::newRow("rows padded to four bytes") << QSize(3, 2);
}

void TestDibDecoder::decodesWellFormedPicture() {
    QFETCH(QSize, size);
    const toolkit::DibResult result = toolkit::DecodeDib(goodPicture(size), size);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.image.size(), size);
    QCOMPARE(result.image.format(), QImage::Format_Indexed8);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // pixel() looks the index up in the colour table, so one comparison covers both index
            // and palette.
            if (result.image.pixel(x, y) != expectedPixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is wrong").arg(x).arg(y)));
            }
        }
    }
}

void TestDibDecoder::rejectsMalformedPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expectedWords");

    const QByteArray good = goodPicture(kCardSize);
    QTest::newRow("empty") << QByteArray() << "too short";
    QTest::newRow("only part of the header") << good.left(39) << "too short";
    QTest::newRow("header and palette only") << good.left(40 + 1024) << "bytes long";
    QTest::newRow("one pixel byte missing") << good.chopped(1) << "bytes long";
    QTest::newRow("one byte too many") << good + '\0' << "bytes long";
    // The two extra bytes make the length wrong too, yet the error has to be about the header, so
    // the header size must be checked before the total length. The first four bytes now read as
    // 0x00284d42 instead of 40.
    QTest::newRow("file header in front") << QByteArray("BM") + good << "header size";
    // From here on the length stays 14664, so only the changed bytes can give the picture away.
    QTest::newRow("core header size") << withField32(good, 0, 12) << "header size";
    QTest::newRow("version 5 header size") << withField32(good, 0, 124) << "header size";
    QTest::newRow("double width") << withField32(good, 4, 200) << "width";
    QTest::newRow("negative width") << withField32(good, 4, -100) << "width";
    QTest::newRow("top row first") << withField32(good, 8, -136) << "height";
    QTest::newRow("double height") << withField32(good, 8, 272) << "height";
    QTest::newRow("two planes") << withField16(good, 12, 2) << "planes";
    QTest::newRow("four bits per pixel") << withField16(good, 14, 4) << "bits per pixel";
    QTest::newRow("24 bits per pixel") << withField16(good, 14, 24) << "bits per pixel";
    QTest::newRow("run-length compressed") << withField32(good, 16, 1) << "compression";
    QTest::newRow("image size left zero") << withField32(good, 20, 0) << "image size";
    QTest::newRow("image size off by one") << withField32(good, 20, 13601) << "image size";
    QTest::newRow("72 dpi across") << withField32(good, 24, 2835) << "horizontal resolution";
    QTest::newRow("72 dpi down") << withField32(good, 28, 2835) << "vertical resolution";
    QTest::newRow("palette size left zero") << withField32(good, 32, 0) << "colours used";
    QTest::newRow("short palette") << withField32(good, 32, 16) << "colours used";
    QTest::newRow("important colours zero") << withField32(good, 36, 0) << "important colours";
    QByteArray alphaInPalette = good;
    // Byte 843, the fourth of entry 200; the error has to name that entry.
    alphaInPalette[40 + 4 * 200 + 3] = char(0xff);
    QTest::newRow("palette entry with alpha") << alphaInPalette << "palette entry 200";
}

void TestDibDecoder::rejectsMalformedPicture() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expectedWords);
    const toolkit::DibResult result = toolkit::DecodeDib(bytes, kCardSize);
    QVERIFY(!result.ok());
    QVERIFY2(result.error.contains(expectedWords), qPrintable(result.error));
    QVERIFY(result.image.isNull());
}

void TestDibDecoder::rejectsImpossibleExpectedSize() {
    // The bytes are well formed, so only the zero width asked for can be the ground for refusal.
    const toolkit::DibResult result = toolkit::DecodeDib(goodPicture(kCardSize), QSize(0, 136));
    QVERIFY(!result.ok());
    QVERIFY(result.image.isNull());
}

// The window draws a card from its stored bytes, bottom row first, converting only the part
// painted: each part must be the decoded picture's, the right way up.
void TestDibDecoder::storedPictureDrawsItsPartsUpright_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("drawn"); // the part of the picture it comes to
    QTest::newRow("whole") << QRect(0, 0, 100, 136) << QRect(0, 0, 100, 136);
    QTest::newRow("left strip of a card under others")
        << QRect(0, 0, 17, 136) << QRect(0, 0, 17, 136);
    QTest::newRow("top rows") << QRect(0, 0, 100, 3) << QRect(0, 0, 100, 3);
    QTest::newRow("bottom row") << QRect(0, 135, 100, 1) << QRect(0, 135, 100, 1);
    QTest::newRow("inside") << QRect(31, 47, 9, 20) << QRect(31, 47, 9, 20);
    // Clipped to the picture: 100 - 90 leaves 10 columns and 136 - 130 leaves 6 rows.
    QTest::newRow("reaching past the corner") << QRect(90, 130, 40, 40) << QRect(90, 130, 10, 6);
    QTest::newRow("outside") << QRect(100, 0, 5, 5) << QRect();
}

void TestDibDecoder::storedPictureDrawsItsPartsUpright() {
    QFETCH(QRect, area);
    QFETCH(QRect, drawn);
    const QByteArray bytes = goodPicture(kCardSize);
    const toolkit::StoredPicture picture(bytes, kCardSize);
    QCOMPARE(picture.size(), kCardSize);
    QCOMPARE(picture.ToImage(), toolkit::DecodeDib(bytes, kCardSize).image);
    const QImage part = picture.Part(area);
    QCOMPARE(part.size(), drawn.size());
    // A 0 by 0 QImage is null and has no valid format, so the format check below would fail for
    // it.
    if (drawn.isEmpty())
        return;
    QCOMPARE(part.format(), QImage::Format_RGB32);
    // The part counts from its own (0, 0), so the drawn corner is added back: in the row "inside"
    // the first pixel is picture point (31, 47), entry 31 + 141 = 172, colour (172, 83, 86).
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            QCOMPARE(part.pixel(x, y), expectedPixel(drawn.left() + x, drawn.top() + y));
}

QTEST_GUILESS_MAIN(TestDibDecoder)
#include "test_dib_decoder.moc"
