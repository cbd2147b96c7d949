// The card faces compiled into the program are the files in resources/cards, byte for byte,
// found by their exact names. The files hold every byte value, quotes, backslashes, "??"
// and octal digits after escaped bytes: all that the compiled-in source has to escape.
#include "table/CardPictures.h"

#include <QDir>
#include <QFile>
#include <QTest>

class CardFacesTest : public QObject {
    Q_OBJECT

private slots:
    void facesAreTheFilesByteForByte();
    void namesAreFoundExactly_data();
    void namesAreFoundExactly();
};

void CardFacesTest::facesAreTheFilesByteForByte() {
    const QDir folder(QStringLiteral(FLORANTY_RESOURCES_DIR "/cards"));
    QStringList files = folder.entryList({QStringLiteral("*.dib")}, QDir::Files);
    files.removeIf([](const QString& file) { return file.contains(QLatin1Char('@')); });
    QCOMPARE(files.size(), 52);
    QCOMPARE(CardPictures().files.size(), std::size_t(52));
    for (const QString& file : files) {
        QFile onDisk(folder.filePath(file));
        QVERIFY(onDisk.open(QIODevice::ReadOnly));
        const QString name = file.chopped(4);
        const std::optional<QByteArray> compiled = CardPictures().Find(name.toStdString());
        QVERIFY2(compiled, qPrintable(name));
        QVERIFY2(*compiled == onDisk.readAll(), qPrintable(name));
    }
}

void CardFacesTest::namesAreFoundExactly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("first") << "C01" << true;
    QTest::newRow("last") << "T13" << true;
    QTest::newRow("lower case") << "t01" << false;
    QTest::newRow("before the first") << "A01" << false;
    QTest::newRow("after the last") << "Z01" << false;
    QTest::newRow("a prefix") << "T1" << false;
    QTest::newRow("longer") << "T011" << false;
    QTest::newRow("empty") << "" << false;
}

void CardFacesTest::namesAreFoundExactly() {
    QFETCH(QString, name);
    QFETCH(bool, found);
    const std::optional<QByteArray> bytes = CardPictures().Find(name.toStdString());
    QCOMPARE(bytes.has_value(), found);
    if (found)
        QCOMPARE(bytes->size(), 14664);
}

QTEST_GUILESS_MAIN(CardFacesTest)
#include "test_card_faces.moc"
