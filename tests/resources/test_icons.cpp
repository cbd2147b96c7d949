/*
 * Checks the game's icon pictures against a fixed layout: a 32 x 32, 16-colour icon file of 766
 * bytes. One helper unpacks that file's colours by hand, and the resulting image is the yardstick
 * for the PNG copies, for the drawing's expected colours and for what toolkit::decodeIconFile
 * returns. The layout test compares the headers, palette and mask, which the helper takes for
 * granted. The last test damages a copy in memory and expects the decoder to refuse it with a
 * fitting message.
 */
#include "toolkit/IconFile.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QtTest>

namespace {

const QString kIcons = QStringLiteral(FLORANTY_RESOURCES_DIR "/icons");

// The order matters: a pixel's 4-bit value indexes this list directly, and the layout test expects
// the file's palette to hold the same 16 entries in turn.
const QList<QRgb> kStandardColours = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// The parts in file order: directory header 6, one directory entry 16, bitmap header 40, palette
// 64, colour rows 512, mask 128, in all 766 bytes. So the palette starts at 62, the colour rows at
// 126 and the mask at 638.
constexpr int kIconFileSize = 6 + 16 + 40 + 16 * 4 + 32 * 16 + 32 * 4;
constexpr int kPaletteOffset = 6 + 16 + 40;
constexpr int kColourRowsOffset = kPaletteOffset + 16 * 4;
constexpr int kMaskOffset = kColourRowsOffset + 32 * 16;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads an unsigned little-endian number, whatever the machine's byte order. A width other than 1
// or 2 reads four bytes. The offset is not checked here, so the caller compares the file's size
// first.
quint32 field(const QByteArray& bytes, int offset, int width) {
    const auto* at = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    switch (width) {
    case 1:
        return *at;
    case 2:
        return qFromLittleEndian<quint16>(at);
    default:
        return qFromLittleEndian<quint32>(at);
    }
}

// The colour picture held in the icon file, rows stored bottom first, two pixels a byte.
QImage iconPixels(const QByteArray& ico) {
    QImage image(32, 32, QImage::Format_RGB32);
    for (int row = 0; row < 32; ++row) {
        for (int x = 0; x < 32; ++x) {
            // The cast keeps the byte unsigned; where char is signed, a high half of 8 or more
            // would otherwise shift to a negative index. For row 0, x = 5 the byte is 126 + 0 + 2
            // = 128, and odd x takes its low half.
            const auto packed = uchar(ico[kColourRowsOffset + row * 16 + x / 2]);
            const int index = x % 2 == 0 ? packed >> 4 : packed & 0x0f;
            image.setPixel(x, 31 - row, kStandardColours[index]);
        }
    }
    return image;
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void iconFileHasOneOpaqueSixteenColourPicture_data();
    void iconFileHasOneOpaqueSixteenColourPicture();
    void pngCopiesShowTheSamePixels();
    void iconShowsTableStripAndFannedCards();
    void desktopIconsHaveTheirSizes_data();
    void desktopIconsHaveTheirSizes();
    void windowIconIsTheIconFilesPicture();
    void damagedIconFileIsRefused_data();
    void damagedIconFileIsRefused();
};

void TestIcons::iconFileHasOneOpaqueSixteenColourPicture_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    QTest::newRow("icon type") << 2 << 2 << 1;
    QTest::newRow("one picture") << 4 << 2 << 1;
    QTest::newRow("width 32") << 6 << 1 << 32;
    QTest::newRow("height 32") << 7 << 1 << 32;
    QTest::newRow("16 colours") << 8 << 1 << 16;
    QTest::newRow("entry bits per pixel") << 12 << 2 << 4;
    QTest::newRow("picture bytes") << 14 << 4 << kIconFileSize - 22;
    QTest::newRow("picture offset") << 18 << 4 << 22;
    QTest::newRow("header size") << 22 << 4 << 40;
    // The header's height counts the 32 colour rows and the 32 mask rows together.
    QTest::newRow("colour and mask rows") << 30 << 4 << 64;
    QTest::newRow("planes") << 34 << 2 << 1;
    QTest::newRow("bits per pixel") << 36 << 2 << 4;
    QTest::newRow("uncompressed") << 38 << 4 << 0;
}

void TestIcons::iconFileHasOneOpaqueSixteenColourPicture() {
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(int, expected);
    const QByteArray ico = readAll(kIcons + QStringLiteral("/floranty.ico"));
    QCOMPARE(ico.size(), kIconFileSize);
    QCOMPARE(field(ico, offset, width), quint32(expected));
    for (int i = 0; i < 16; ++i) {
        const QRgb rgb = kStandardColours[i];
        const int at = kPaletteOffset + 4 * i;
        const char entry[4] = {char(qBlue(rgb)), char(qGreen(rgb)), char(qRed(rgb)), 0};
        QCOMPARE(ico.mid(at, 4), QByteArray(entry, 4));
    }
    // A set mask bit marks a transparent pixel, so 32 rows of 4 zero bytes mean opaque throughout.
    QCOMPARE(ico.mid(kMaskOffset), QByteArray(32 * 4, '\0'));
}

void TestIcons::pngCopiesShowTheSamePixels() {
    const QImage fromIco = iconPixels(readAll(kIcons + QStringLiteral("/floranty.ico")));
    for (const QString& png :
         {QStringLiteral("/floranty-32.png"), QStringLiteral("/hicolor/32/floranty.png")}) {
        const QImage copy(kIcons + png);
        QCOMPARE(copy.size(), QSize(32, 32));
        // QImage's comparison also minds the pixel format, and a PNG may load as indexed, so the
        // copy is converted to the format iconPixels makes.
        QCOMPARE(copy.convertToFormat(QImage::Format_RGB32), fromIco);
    }
}

void TestIcons::iconShowsTableStripAndFannedCards() {
    const QImage icon = iconPixels(readAll(kIcons + QStringLiteral("/floranty.ico")));
    const QRgb lime = qRgb(0, 255, 0);
    for (int i = 0; i < 32; ++i) {
        QCOMPARE(icon.pixel(i, 0), lime);
        QCOMPARE(icon.pixel(0, i), lime);
    }
    int red = 0;
    int white = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            red += icon.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
            white += icon.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        }
    }
    QVERIFY(red > 20);
    QVERIFY(white > 32 * 32 / 3);
}

void TestIcons::desktopIconsHaveTheirSizes_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QTest::addRow("%d", size) << size;
    }
}

void TestIcons::desktopIconsHaveTheirSizes() {
    QFETCH(int, size);
    const QImage icon(kIcons + QStringLiteral("/hicolor/%1/floranty.png").arg(size));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(!icon.hasAlphaChannel());
}

// The window reads the icon file with its own reader, not Qt's picture plugins.
void TestIcons::windowIconIsTheIconFilesPicture() {
    const QByteArray ico = readAll(kIcons + QStringLiteral("/floranty.ico"));
    const toolkit::IconResult read = toolkit::decodeIconFile(ico);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.image, iconPixels(ico));
}

void TestIcons::damagedIconFileIsRefused_data() {
    QTest::addColumn<int>("offset"); // -1: the file cut short
    QTest::addColumn<char>("value");
    QTest::addColumn<QString>("error");
    // The value is unused here: a negative offset drops the last byte, leaving 765.
    QTest::newRow("cut short") << -1 << '\0' << "bytes long";
    QTest::newRow("a cursor, not an icon") << 2 << '\2' << "type";
    QTest::newRow("two pictures") << 4 << '\2' << "pictures";
    QTest::newRow("16 pixels wide") << 6 << '\20' << "width";
    QTest::newRow("8 bits a pixel") << 36 << '\10' << "bits per pixel";
    QTest::newRow("compressed") << 38 << '\2' << "compression";
    // Byte 5 of the mask is the second byte of the second row from the bottom, so its lowest bit
    // is the pixel x = 15, y = 30.
    QTest::newRow("a transparent pixel") << kMaskOffset + 5 << '\1' << "not opaque";
}

void TestIcons::damagedIconFileIsRefused() {
    QFETCH(int, offset);
    QFETCH(char, value);
    QFETCH(QString, error);
    QByteArray ico = readAll(kIcons + QStringLiteral("/floranty.ico"));
    if (offset < 0)
        ico.chop(1);
    else
        ico[offset] = value;
    const toolkit::IconResult read = toolkit::decodeIconFile(ico);
    QVERIFY(!read.ok());
    QVERIFY(read.image.isNull());
    // The message must name the damaged part; a refusal for some other reason fails the row.
    QVERIFY2(read.error.contains(error), qPrintable(read.error));
}

QTEST_GUILESS_MAIN(TestIcons)
#include "test_icons.moc"
