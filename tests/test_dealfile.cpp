// The hidden save and restore of the colour and the deal in "konfig.cfg".
#include "TestTable.h"
#include "dealfile/DealFileFormat.h"
#include "table/StatusText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as empty, so a save that wrote nothing shows up as a failed
// comparison.
QByteArray ReadFile(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The bytes are flushed when `file` goes out of scope, before the caller starts a restore.
    file.write(bytes);
}

// Takes ints because values such as 0xFF do not fit a signed char without the cast.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// A file holding the green colour, the given mark and the card numbers 52 .. 1.
QByteArray DealInOrderFile(int mark = 0x00) {
    // Bytes 0 to 3 are the colour, byte 4 the mark, bytes 5 to 56 the cards and byte 57 the end
    // mark, 58 in all. Tests that patch or cut the file rely on these offsets.
    QByteArray bytes = Bytes({0xC0, 0xDC, 0xC0, 0x00, mark});
    for (int number = 52; number >= 1; --number)
        bytes.append(static_cast<char>(number));
    return bytes + Bytes({0xFF});
}

// The piles' cards by card number, pile 1 slot 0 first.
QList<int> Layout(TestTable& table) {
    // Empty piles add nothing, so the size tells how many cards lie on the piles: 52 after a deal,
    // 0 before one.
    QList<int> layout;
    for (int p = 1; p <= 15; ++p)
        for (int k = 0; k < table.pile(p).Count(); ++k)
            layout << table.pile(p).Slot(k)->Number();
    return layout;
}

} // namespace

// Saves with `ZapiszClick`, restores with `OdtworzClick` and checks the bytes of "konfig.cfg" or
// the table that comes out of them. The file is named without a path, so `init` moves the process
// into a temporary directory and `cleanup` moves it back. Where a test saves from one table and
// restores into another, the file is the link between them.
class DealFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savedBytes_data();
    void savedBytes();
    void restoreLaysTheDealOnMirroredPiles();
    void restoredGameSavesAndRestoresAlike();
    void restoredSetsStayOpenAsDealtOnes();
    void restoreWithMoreBytesAfterTheEndMark_data();
    void restoreWithMoreBytesAfterTheEndMark();
    void malformedFilesChangeNothing_data();
    void malformedFilesChangeNothing();
    void restoreDuringPlayClearsTheTableFirst();
    void saveReplacesTheFileWhole();

private:
    // One directory serves the whole run, which is why `init` has to clear away what the previous
    // test left.
    QTemporaryDir dir_;
    QString oldDir_;
};

void DealFileTest::init() {
    oldDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
    QFile::remove("konfig.cfg");
    // `saveReplacesTheFileWhole` makes a directory of this name and could leave it behind if it
    // fails midway. Either removal simply returns false when there is nothing to remove.
    QDir().rmdir("konfig.cfg");
}

void DealFileTest::cleanup() {
    QDir::setCurrent(oldDir_);
}

void DealFileTest::savedBytes_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("at start") << "start" << Bytes({0xC0, 0xDC, 0xC0, 0x00, 0xFF});
    QTest::newRow("dealt in card-number order") << "dealt" << DealInOrderFile();
    // A deal still under way is saved as if there were none: the colour, then the end mark at
    // once.
    QTest::newRow("during the deal") << "dealing" << Bytes({0xC0, 0xDC, 0xC0, 0x00, 0xFF});
    // The colour goes out lowest byte first: 0x030201 becomes 01 02 03 00.
    QTest::newRow("another colour") << "colour" << Bytes({0x01, 0x02, 0x03, 0x00, 0xFF});
}

void DealFileTest::savedBytes() {
    QFETCH(QString, when);
    QFETCH(QByteArray, bytes);
    TestTable table;
    if (when == "dealt")
        table.DealInOrder();
    if (when == "dealing") {
        table.form->RozdajClick();
        table.form->Trozd.Fire();
    }
    if (when == "colour")
        table.form->SetColor(0x030201);
    table.form->ZapiszClick();
    QCOMPARE(ReadFile("konfig.cfg"), bytes);
}

void DealFileTest::restoreLaysTheDealOnMirroredPiles() {
    // Declared outside the block so that it outlives the first table; the second table can know
    // the deal from the file alone.
    QList<QList<int>> dealtGroups;
    {
        TestTable table;
        table.services.Reseed(11);
        table.form->RozdajClick();
        table.FinishDeal();
        for (int p = 1; p <= 13; ++p) {
            QList<int> group;
            for (int k = 0; k < 4; ++k)
                group << table.pile(p).Slot(k)->Number();
            dealtGroups << group;
        }
        table.DragTop(1, 14); // moves since the deal do not change what is saved
        table.form->ZapiszClick();
    }
    TestTable table;
    table.form->OdtworzClick();
    for (int p = 1; p <= 13; ++p) {
        // Pile p comes back on pile 14 - p: 1 on 13, 13 on 1, while 7 stays in place. The order
        // inside a pile is kept.
        QCOMPARE(table.pile(14 - p).Count(), 4);
        for (int k = 0; k < 4; ++k) {
            TKarta& card = *table.pile(14 - p).Slot(k);
            QCOMPARE(card.Number(), dealtGroups[p - 1][k]);
            QCOMPARE(card.PileNo(), 14 - p);
            QCOMPARE(card.pos(), table.pile(14 - p).FanPoint(k));
        }
    }
    QVERIFY(table.game().InputEnabled());
    QCOMPARE(table.game().MoveCount(), 0);
    QCOMPARE(table.form->Label1->text(), DealText);
    table.form->Button3Click(); // nothing to take back: no record from pile 0
    QCOMPARE(Layout(table).size(), 52);
    table.DragTop(13, 15);
    QCOMPARE(table.game().MoveCount(), 1);
}

// Guards against mirroring twice. The file starts with card 52, which goes to pile 13; if the
// second save wrote the piles as they now lie, from 1 to 13, the next restore would bring 52 to
// pile 1.
void DealFileTest::restoredGameSavesAndRestoresAlike() {
    WriteFile("konfig.cfg", DealInOrderFile());
    QList<int> first;
    {
        TestTable table;
        table.form->OdtworzClick();
        first = Layout(table);
        QCOMPARE(table.pile(13).Slot(0)->Number(), 52); // "p13"
        QCOMPARE(table.pile(1).Slot(3)->Number(), 1);   // ace of clubs on top
        QVERIFY(table.pile(1).Slot(3)->Movable());
        table.form->ZapiszClick();
    }
    TestTable table;
    table.form->OdtworzClick();
    QCOMPARE(Layout(table), first);
}

// A restored four of a kind is open, as a dealt one is: the table is the one the deal
// reached, mirrored, and a set completes only when a card lands on it again.
void DealFileTest::restoredSetsStayOpenAsDealtOnes() {
    model::Table dealt;
    {
        TestTable table;
        table.DealOrder(SetsDealtWhole());
        dealt = table.model();
        table.form->ZapiszClick();
    }
    TestTable table;
    table.form->OdtworzClick();
    QCOMPARE(table.game().CompletedSets(), 0);
    for (int p = 1; p <= 13; ++p) {
        // Compares the model's whole pile, not just its card numbers, so a pile marked as
        // completed by the restore would be seen.
        QCOMPARE(table.model().Piles[14 - p], dealt.Piles[p]);
        QVERIFY(table.pile(14 - p).TopCard()->Movable());
    }
    // Lifting the fourth card off and putting it back is the landing that completes the set.
    table.DragTop(13, 14);
    table.DragTop(14, 13);
    QCOMPARE(table.game().CompletedSets(), 1);
    QCOMPARE(table.pile(13).BrushColor(), toolkit::clBlue);
}

void DealFileTest::restoreWithMoreBytesAfterTheEndMark_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<bool>("dealt");
    QTest::newRow("end mark") << 0xFF << false;
    QTest::newRow("deal mark") << 0x00 << true;
    QTest::newRow("any other mark") << 0x07 << true;
}

void DealFileTest::restoreWithMoreBytesAfterTheEndMark() {
    QFETCH(int, mark);
    QFETCH(bool, dealt);
    // Puts another colour before the mark and the cards. After the mark 0xFF reading stops and the
    // 52 cards that follow are ignored, yet the colour still counts; 0x00 and 0x07 both lead on to
    // the cards.
    WriteFile("konfig.cfg", Bytes({0x11, 0x22, 0x33, 0x00}) + DealInOrderFile(mark).mid(4));
    TestTable table;
    table.form->OdtworzClick();
    QCOMPARE(table.form->Color(), 0x332211);
    QCOMPARE(table.game().InputEnabled(), dealt);
    QCOMPARE(Layout(table).size(), dealt ? 52 : 0);
}

void DealFileTest::malformedFilesChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray twice = DealInOrderFile();
    // Byte b holds card 57 - b, so this writes 46 over 47: one card twice, another missing. Byte
    // 20 held card 37, and byte 56 is the last card.
    twice[10] = twice[11];
    QByteArray zero = DealInOrderFile();
    zero[20] = 0;
    QByteArray tooHigh = DealInOrderFile();
    tooHigh[56] = 53;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("colour cut short") << Bytes({0x11, 0x22, 0x33});
    QTest::newRow("no mark") << Bytes({0x11, 0x22, 0x33, 0x00});
    // 40 bytes leave 35 of the 52 cards.
    QTest::newRow("deal cut short") << DealInOrderFile().left(40);
    QTest::newRow("card given twice") << twice;
    QTest::newRow("card number 0") << zero;
    QTest::newRow("card number 53") << tooHigh;
}

void DealFileTest::malformedFilesChangeNothing() {
    QFETCH(QByteArray, bytes);
    // The colour becomes 0x332211, so a restore that set the colour before finding the fault in
    // the cards would be caught below.
    WriteFile("konfig.cfg", Bytes({0x11, 0x22, 0x33, 0x00}) + bytes.mid(4));
    // Padding would lengthen these files to four bytes and hide the case, so they are written as
    // they are.
    if (bytes.size() < 4)
        WriteFile("konfig.cfg", bytes);
    TestTable table;
    table.form->OdtworzClick();
    QCOMPARE(table.form->Color(), toolkit::clMoneyGreen);
    QVERIFY(!table.game().InputEnabled());
    QCOMPARE(Layout(table).size(), 0);
    for (int i = 1; i <= 52; ++i)
        QCOMPARE(table.deck(i).pos(), HomePoint(i));
    QVERIFY(!dealfile::ParseDealFile(bytes).error.isEmpty());
}

void DealFileTest::restoreDuringPlayClearsTheTableFirst() {
    WriteFile("konfig.cfg", DealInOrderFile());
    TestTable table;
    table.services.Reseed(5);
    table.form->RozdajClick();
    table.FinishDeal();
    // Puts a card on piles 14 and 15, which a restore leaves empty, so cards not cleared away
    // would show there.
    table.DragTop(1, 14);
    table.DragTop(2, 15);
    table.form->Button2Click(); // and a celebration running
    table.form->OdtworzClick();
    QVERIFY(!table.form->Timer.Enabled());
    QVERIFY(!table.form->Trozd.Enabled());
    QList<int> layout = Layout(table);
    QCOMPARE(layout.size(), 52);
    // Sorted, the cards must be 1 .. 52 once each; a leftover from the old game would appear as a
    // double.
    std::sort(layout.begin(), layout.end());
    const std::array<int, 52> everyCard = CardNumberOrder();
    QCOMPARE(layout, QList<int>(everyCard.begin(), everyCard.end()));
    QCOMPARE(table.pile(14).Count(), 0);
    QCOMPARE(table.pile(15).Count(), 0);
    QCOMPARE(table.game().CompletedSets(), 0);
    QCOMPARE(table.game().MoveCount(), 0);
}

void DealFileTest::saveReplacesTheFileWhole() {
    // A directory of that name is no file to restore, and a save cannot replace it.
    QVERIFY(QDir().mkdir("konfig.cfg"));
    TestTable table;
    table.form->OdtworzClick();
    QCOMPARE(table.form->Color(), toolkit::clMoneyGreen);
    table.form->ZapiszClick();
    QVERIFY(QFileInfo("konfig.cfg").isDir());
    // The directory has to go before `WriteFile` can create a file of the same name.
    QVERIFY(QDir().rmdir("konfig.cfg"));
    // An old, longer file is replaced by the new one, not overwritten in part.
    WriteFile("konfig.cfg", DealInOrderFile());
    // The save goes from 58 bytes to 5; writing over the start alone would leave 53 old bytes
    // behind.
    table.form->ZapiszClick();
    QCOMPARE(ReadFile("konfig.cfg"), Bytes({0xC0, 0xDC, 0xC0, 0x00, 0xFF}));
}

QTEST_MAIN(DealFileTest)
#include "test_dealfile.moc"
