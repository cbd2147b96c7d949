#include "toolkit/Dib.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <functional>

namespace {

const QString kResources = QStringLiteral(FLORANTY_RESOURCES_DIR);
const QString kCardgen = QStringLiteral(CARDGEN_PATH);
const QSize kCardSize(100, 136);

// Suit letters in the order clubs, diamonds, hearts, spades.
const QString kSuitLetters = QStringLiteral("TCKP");

bool isRedSuit(QChar letter) {
    return letter == u'C' || letter == u'K';
}

QString baseName(QChar suit, int rank) {
    return suit + QStringLiteral("%1").arg(rank, 2, 10, QChar(u'0'));
}

QStringList expectedCardFiles() {
    QStringList names;
    for (QChar suit : kSuitLetters) {
        for (int rank = 1; rank <= 13; ++rank) {
            names << baseName(suit, rank) + QStringLiteral(".dib")
                  << baseName(suit, rank) + QStringLiteral("@2x.dib");
        }
    }
    names.sort();
    return names;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below the folder, by path relative to it, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(root).relativeFilePath(path), readAll(path));
    }
    return files;
}

QString runGenerator(const QString& outputRoot) {
    QProcess cardgen;
    cardgen.start(kCardgen, {outputRoot});
    if (!cardgen.waitForFinished(60000) || cardgen.exitStatus() != QProcess::NormalExit ||
        cardgen.exitCode() != 0) {
        return QStringLiteral("cardgen failed: ") +
               QString::fromLocal8Bit(cardgen.readAllStandardError());
    }
    return {};
}

// The committed tree of generated files: the card pictures and the icons.
QMap<QString, QByteArray> committedResources() {
    QMap<QString, QByteArray> files;
    for (const QString& folder : {QStringLiteral("cards"), QStringLiteral("icons")}) {
        const QMap<QString, QByteArray> below = filesBelow(kResources + u'/' + folder);
        for (auto it = below.begin(); it != below.end(); ++it) {
            files.insert(folder + u'/' + it.key(), it.value());
        }
    }
    return files;
}

constexpr QRgb kOutside = 0xffc0c0c0;
constexpr QRgb kFace = 0xffffffff;
constexpr QRgb kPanel = 0xffc0dcc0;

bool isRedInk(QRgb c) {
    return qRed(c) >= 150 && qGreen(c) <= 90 && qBlue(c) <= 90;
}
bool isDarkInk(QRgb c) {
    return qRed(c) <= 70 && qGreen(c) <= 70 && qBlue(c) <= 70;
}

// Counts the pixels in a rectangle given in card units, scaled to the picture.
int countPixels(const QImage& picture, QRect cardUnits, const std::function<bool(QRgb)>& test) {
    const int scale = picture.width() / kCardSize.width();
    const QRect area(cardUnits.topLeft() * scale, cardUnits.size() * scale);
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += test(picture.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

QImage loadCard(const QString& name, int scale) {
    const QString suffix = scale == 1 ? QStringLiteral(".dib") : QStringLiteral("@2x.dib");
    const toolkit::DibResult result = toolkit::DecodeDib(
        readAll(kResources + QStringLiteral("/cards/") + name + suffix), kCardSize * scale);
    if (!result.ok()) {
        qWarning("%s: %s", qPrintable(name), qPrintable(result.error));
    }
    return result.image;
}

// The index (rank and small suit) sits in the top-left corner inside the strip that shows
// when cards overlap, and turned by half a turn in the bottom-right corner.
const QRect kTopIndexStrip(1, 2, 16, 26);
const QRect kBeyondTopIndex(17, 2, 3, 26);
const QRect kBottomIndexStrip(83, 108, 16, 26);
const QRect kBeyondBottomIndex(80, 108, 3, 26);

// The strip of a card that a fanned pile shows of every card but the top one.
constexpr int kStripWidth = 20;

// Greys: the face, its border, the colour beyond the rounded corners and their blends.
bool isNeutral(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) <= 8;
}

// Red ink and its blends with the greys keep green and blue equal.
bool isRedOrNeutral(QRgb c) {
    return std::abs(qGreen(c) - qBlue(c)) <= 8 && qRed(c) + 8 >= qGreen(c);
}

// The pixels of the strip, in picture pixels, that break the rule for their place: inside
// the index only ink of the card's colour and greys, elsewhere only greys.
QStringList strayStripPixels(const QImage& face, bool red) {
    const int scale = face.width() / kCardSize.width();
    const QRect index(kTopIndexStrip.topLeft() * scale, kTopIndexStrip.size() * scale);
    QStringList stray;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < kStripWidth * scale; ++x) {
            const QRgb c = face.pixel(x, y);
            const bool allowed = (index.contains(x, y) && red) ? isRedOrNeutral(c) : isNeutral(c);
            if (!allowed) {
                stray << QStringLiteral("(%1,%2)=#%3").arg(x).arg(y).arg(c & 0xffffff, 6, 16);
            }
        }
    }
    return stray;
}

// Inside the frame of a court card's panel, in card units.
const QRect kPanelInside(22, 14, 57, 109);

bool clearlyDiffer(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) >
           96;
}

// Of the panel's pixels where either card shows its figure rather than the pale green, the
// share whose colours clearly differ between the two cards.
double differingShare(const QImage& a, const QImage& b) {
    const int scale = a.width() / kCardSize.width();
    const QRect area(kPanelInside.topLeft() * scale, kPanelInside.size() * scale);
    int figure = 0;
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            figure += p != kPanel || q != kPanel ? 1 : 0;
            differing += clearlyDiffer(p, q) ? 1 : 0;
        }
    }
    return figure == 0 ? 0 : double(differing) / figure;
}

} // namespace

class TestCardPictures : public QObject {
    Q_OBJECT

private slots:
    void folderHoldsExactlyTheDeck();
    void everyPictureHasTheExactFormat_data();
    void everyPictureHasTheExactFormat();
    void generatorRepeatsTheCommittedFiles();
    void faceShowsItsCard_data();
    void faceShowsItsCard();
    void stripShowsOnlyTheIndex_data();
    void stripShowsOnlyTheIndex();
    void courtFiguresDifferBetweenSuits_data();
    void courtFiguresDifferBetweenSuits();

private:
    void addEveryCard();
};

void TestCardPictures::addEveryCard() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        for (QChar suit : kSuitLetters) {
            for (int rank = 1; rank <= 13; ++rank) {
                const QString name = baseName(suit, rank);
                QTest::addRow("%s x%d", qPrintable(name), scale) << name << scale;
            }
        }
    }
}

void TestCardPictures::folderHoldsExactlyTheDeck() {
    QStringList found = QDir(kResources + QStringLiteral("/cards")).entryList(QDir::Files);
    found.sort();
    QCOMPARE(found, expectedCardFiles());
}

void TestCardPictures::everyPictureHasTheExactFormat_data() {
    addEveryCard();
}

void TestCardPictures::everyPictureHasTheExactFormat() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QString suffix = scale == 1 ? QStringLiteral(".dib") : QStringLiteral("@2x.dib");
    const QByteArray bytes = readAll(kResources + QStringLiteral("/cards/") + name + suffix);
    QCOMPARE(bytes.size(), scale == 1 ? 14664 : 55464);
    const toolkit::DibResult result = toolkit::DecodeDib(bytes, kCardSize * scale);
    QVERIFY2(result.ok(), qPrintable(result.error));
}

void TestCardPictures::generatorRepeatsTheCommittedFiles() {
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    QString error = runGenerator(first.path());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    error = runGenerator(second.path());
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QMap<QString, QByteArray> generated = filesBelow(first.path());
    QVERIFY(generated == filesBelow(second.path()));
    const QMap<QString, QByteArray> committed = committedResources();
    QCOMPARE(generated.keys(), committed.keys());
    for (auto it = generated.begin(); it != generated.end(); ++it) {
        QVERIFY2(it.value() == committed.value(it.key()),
                 qPrintable(it.key() + QStringLiteral(" differs: run cardgen on resources/")));
    }
}

void TestCardPictures::faceShowsItsCard_data() {
    addEveryCard();
}

void TestCardPictures::faceShowsItsCard() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage face = loadCard(name, scale);
    QVERIFY(!face.isNull());
    const int right = face.width() - 1;
    const int bottom = face.height() - 1;
    for (QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        QCOMPARE(face.pixel(corner), kOutside);
    }

    const auto isInk = isRedSuit(name[0]) ? isRedInk : isDarkInk;
    const auto isFace = [](QRgb c) { return c == kFace; };
    QVERIFY(countPixels(face, kTopIndexStrip, isInk) > 20 * scale * scale);
    QVERIFY(countPixels(face, kBottomIndexStrip, isInk) > 20 * scale * scale);
    const int beyondIndex = kBeyondTopIndex.width() * kBeyondTopIndex.height() * scale * scale;
    QCOMPARE(countPixels(face, kBeyondTopIndex, isFace), beyondIndex);
    QCOMPARE(countPixels(face, kBeyondBottomIndex, isFace), beyondIndex);

    const QRect wholeCard(QPoint(0, 0), kCardSize);
    if (!isRedSuit(name[0])) {
        QCOMPARE(countPixels(face, wholeCard, isRedInk), 0);
    }
    const int panelPixels = countPixels(face, wholeCard, [](QRgb c) { return c == kPanel; });
    const bool isFigure = name.mid(1).toInt() >= 11;
    QCOMPARE(panelPixels > 1000 * scale * scale, isFigure);
}

void TestCardPictures::stripShowsOnlyTheIndex_data() {
    addEveryCard();
}

// A fanned pile shows only the left strip of its lower cards: there the index, the suit
// symbol under it, the face and the border, and no part of an ace's oval or a figure panel.
void TestCardPictures::stripShowsOnlyTheIndex() {
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage face = loadCard(name, scale);
    QVERIFY(!face.isNull());
    const QStringList stray = strayStripPixels(face, isRedSuit(name[0]));
    QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("%1 stray pixels, first %2")
                                             .arg(stray.size())
                                             .arg(stray.mid(0, 5).join(u' '))));
}

void TestCardPictures::courtFiguresDifferBetweenSuits_data() {
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        for (int rank : {11, 12, 13}) {
            QTest::addRow("rank %d x%d", rank, scale) << rank << scale;
        }
    }
}

// Every suit has its own jack, queen and king. Of the figure areas of two suits' cards of one
// rank, at least 60% of the pixels clearly differ in colour when the suits share a colour
// (hearts and diamonds, clubs and spades) and at least 40% otherwise, where the figures face
// the same way. The two small suit symbols on the panel cover under 3% of it, so the
// difference lies in the figures themselves.
void TestCardPictures::courtFiguresDifferBetweenSuits() {
    QFETCH(int, rank);
    QFETCH(int, scale);
    for (int first = 0; first < kSuitLetters.size(); ++first) {
        for (int second = first + 1; second < kSuitLetters.size(); ++second) {
            const QChar suitA = kSuitLetters[first];
            const QChar suitB = kSuitLetters[second];
            const double least = isRedSuit(suitA) == isRedSuit(suitB) ? 0.60 : 0.40;
            const double share = differingShare(loadCard(baseName(suitA, rank), scale),
                                                loadCard(baseName(suitB, rank), scale));
            QVERIFY2(share >= least,
                     qPrintable(QStringLiteral("%1 and %2 differ in only %3% of the figures")
                                    .arg(baseName(suitA, rank), baseName(suitB, rank))
                                    .arg(share * 100, 0, 'f', 1)));
        }
    }
}

QTEST_GUILESS_MAIN(TestCardPictures)
#include "test_card_pictures.moc"
