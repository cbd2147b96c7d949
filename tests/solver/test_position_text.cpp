// The text form of a table, read and written, and the rules the solver's moves follow.

#include <solver/PositionRules.h>
#include <solver/PositionText.h>

#include <QtTest>

namespace {

// Thirteen fours of a kind without the asterisk: they look complete but are not locked, so the
// table is not won until each is dropped back on its own pile.
const std::string allDealtWhole = "AAAA 2222 3333 4444 5555 6666 7777 8888 9999 TTTT JJJJ QQQQ "
                                  "KKKK - -";
// The deal used in the other tests with two cards of pile 7 played: KJA7 has given its 7 to pile
// 14 and its ace to pile 15. All 52 cards must still be there, or the parser refuses the line.
const std::string midGame = "T2K9 5JA7 T9QT 6864 K482 5323 KJ 9A65 84Q9 7438 QJ5K 6AQ3 7T2J "
                            "7 A";

} // namespace

// Qt Test pairs slots by name: the one ending in _data fills the table, then its partner runs once
// for each row. Rename them together.
class PositionText : public QObject {
    Q_OBJECT

private slots:
    void readsAndWritesTheSameLine_data();
    void readsAndWritesTheSameLine();
    void refusesMalformedLines_data();
    void refusesMalformedLines();
    void escapesWhatItCannotShow_data();
    void escapesWhatItCannotShow();
    void writesSolutions();
    void movesFollowTheRules();
};

void PositionText::readsAndWritesTheSameLine_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("dealt") << "T2K9 5JA7 T9QT 6864 K482 5323 KJA7 9A65 84Q9 7438 QJ5K 6AQ3 "
                              "7T2J - -";
    // Differs from the next row only in the asterisks. Both must come back as written, so four
    // equal cards alone must not be taken for a completed set.
    QTest::newRow("every set dealt whole") << QString::fromStdString(allDealtWhole);
    QTest::newRow("completed sets") << "AAAA* 2222* 3333* 4444* 5555* 6666* 7777* 8888* 9999* "
                                       "TTTT* JJJJ* QQQQ* KKKK* - -";
}

void PositionText::readsAndWritesTheSameLine() {
    QFETCH(QString, line);
    const solver::ParsedPosition parsed = solver::ParsePosition(line.toStdString());
    QVERIFY2(parsed.error.empty(), parsed.error.c_str());
    QCOMPARE(QString::fromStdString(solver::FormatPosition(parsed.position)), line);
}

// Some lines break more than one rule, so the rows also pin which fault is the one reported.
void PositionText::refusesMalformedLines_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    const QString dealt = "T2K9 5JA7 T9QT 6864 K482 5323 KJA7 9A65 84Q9 7438 QJ5K 6AQ3 7T2J";
    QTest::newRow("14 piles") << dealt + " -"
                              << "oczekiwano 15 stosów, jest 14";
    QTest::newRow("16 piles") << dealt + " - - -"
                              << "więcej niż 15 stosów";
    // With no space to split at, the line counts as one pile, and the count is reported rather
    // than that pile's empty text.
    QTest::newRow("empty line") << ""
                                << "oczekiwano 15 stosów, jest 1";
    // The doubled space leaves an empty text as pile 14. The count is right, 13 + 1 + 1 = 15, so
    // the empty text itself is what gets named.
    QTest::newRow("two spaces") << dealt + "  -"
                                << "stos 14 jest pustym tekstem (pusty stos zapisuje się jako -)";
    QTest::newRow("not a rank") << "X2K9" + dealt.mid(4) + " - -"
                                << "stos 1: „X” nie jest wysokością (A23456789TJQK)";
    QTest::newRow("lower case") << "t2K9" + dealt.mid(4) + " - -"
                                << "stos 1: „t” nie jest wysokością (A23456789TJQK)";
    QTest::newRow("five cards") << dealt + " 77777 -"
                                << "stos 14 ma więcej niż 4 karty";
    QTest::newRow("five cards, marked complete") << dealt + " 77777* -"
                                                 << "stos 14 ma więcej niż 4 karty";
    // The 9 moves from pile 1 to the end of pile 13, making 7T2J9. Every rank still has four
    // cards, so counting ranks would not catch this line; the pile's length does.
    QTest::newRow("a fifth card, every rank four times") << "T2K" + dealt.mid(4) + "9 - -"
                                                         << "stos 13 ma więcej niż 4 karty";
    QTest::newRow("a fifth card, an ace") << "T2K9 5J7" + dealt.mid(9) + "A - -"
                                          << "stos 13 ma więcej niż 4 karty";
    QTest::newRow("set of mixed ranks")
        << "T2K9* " + dealt.mid(5) + " - -"
        << "stos 1 oznaczono jako komplet, a nie są to cztery karty jednej wysokości";
    QTest::newRow("a card too many") << dealt + " 7 -"
                                     << "wysokość 7 ma 5 kart, a nie 4";
    QTest::newRow("a card missing") << "T2K" + dealt.mid(4) + " - -"
                                    << "wysokość 9 ma 3 karty, a nie 4";
    // Near misses a person typing a table makes: each named as what it is.
    QTest::newRow("aces named by letter") << "T2K9 5J7" + dealt.mid(9) + " - -"
                                          << "wysokość A ma 3 karty, a nie 4";
    QTest::newRow("tabs between piles") << QString(dealt).replace(' ', '\t') + "\t-\t-"
                                        << "tabulator po stosie 1: stosy rozdziela się "
                                           "pojedynczymi spacjami";
    // Index 14 is the space after pile 3: three piles of four and the two spaces between them fill
    // 0 to 13.
    QTest::newRow("a tab after pile 3") << QString(dealt).replace(14, 1, '\t') + " - -"
                                        << "tabulator po stosie 3: stosy rozdziela się "
                                           "pojedynczymi spacjami";
    QTest::newRow("a leading tab") << "\t" + dealt + " - -"
                                   << "tabulator przed stosem 1: stosy rozdziela się "
                                      "pojedynczymi spacjami";
    // The last space could also be read as opening a sixteenth, empty pile; the error must name
    // the space instead.
    QTest::newRow("trailing space") << dealt + " - - "
                                    << "spacja na końcu wiersza";
    QTest::newRow("ten as 10")
        << dealt + " 10 -"
        << "stos 14: „10” nie jest wysokością; dziesiątkę zapisuje się jako T";
    // Five characters, yet the bad letter is reported and not the length; in 77777 above every
    // letter is a rank, so there the length is the fault.
    QTest::newRow("five bad letters") << dealt + " 7777x -"
                                      << "stos 14: „x” nie jest wysokością (A23456789TJQK)";
}

void PositionText::escapesWhatItCannotShow_data() {
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("shown");
    // The length is passed because the literal would otherwise end at the NUL. The 7 before it is
    // a valid rank, so the error names the second byte.
    QTest::newRow("NUL") << QByteArray("7\0", 2) << QByteArray("\\x00");
    QTest::newRow("escape") << QByteArray("\x1b[31m") << QByteArray("\\x1b");
    QTest::newRow("delete") << QByteArray("\x7f") << QByteArray("\\x7f");
    // 0xc4 opens a two-byte character, but in the finished line a space follows it, so it is shown
    // by its code. In the last row 0x85 completes it and the character appears as itself.
    QTest::newRow("half of a UTF-8 character") << QByteArray("\xc4") << QByteArray("\\xc4");
    QTest::newRow("a stray continuation byte") << QByteArray("\x85") << QByteArray("\\x85");
    QTest::newRow("a whole UTF-8 character") << QByteArray("\xc4\x85") << QByteArray("\xc4\x85");
}

void PositionText::escapesWhatItCannotShow() {
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, shown);
    const QByteArray line =
        "T2K9 5JA7 T9QT 6864 K482 5323 KJA7 9A65 84Q9 7438 QJ5K 6AQ3 7T2J " + field + " -";
    const std::string error = solver::ParsePosition(line.toStdString()).error;
    QCOMPARE(QByteArray::fromStdString(error),
             "stos 14: „" + shown + "” nie jest wysokością (A23456789TJQK)");
    // The cast matters where char is signed: the UTF-8 bytes of the Polish quotation marks would
    // be negative there and fail the comparison with 0x20.
    for (char c : error)
        QVERIFY2(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f, error.c_str());
}

void PositionText::refusesMalformedLines() {
    QFETCH(QString, line);
    QFETCH(QString, error);
    QCOMPARE(QString::fromStdString(solver::ParsePosition(line.toStdString()).error), error);
}

void PositionText::writesSolutions() {
    // The number of moves comes first, then each move as from-to with piles counted from 1; 3-3 is
    // a set dropped back on its own pile.
    QCOMPARE(solver::FormatSolution({solver::Verdict::Winnable, {{12, 14}, {3, 3}}}),
             std::string("win 2: 12-14 3-3"));
    // A win in no moves keeps its colon, with no space after it.
    QCOMPARE(solver::FormatSolution({solver::Verdict::Winnable, {}}), std::string("win 0:"));
    QCOMPARE(solver::FormatSolution({solver::Verdict::Lost, {}}), std::string("lost"));
}

void PositionText::movesFollowTheRules() {
    solver::Position table = solver::ParsePosition(midGame).position;
    // A carriage return at the end is accepted, as left over when a line with CRLF endings is
    // split at the line feed.
    QVERIFY(solver::ParsePosition(midGame + "\r").error.empty());
    QVERIFY(!solver::IsLegal(table, {7, 1}));   // onto a full pile
    QVERIFY(!solver::IsLegal(table, {13, 14})); // a jack onto a seven
    // Pile 4 is 6864, not four of a kind. Dropping back is legal where it completes a set, as {1,
    // 1} does on AAAA below.
    QVERIFY(!solver::IsLegal(table, {4, 4}));   // dropping back changes nothing here
    QVERIFY(!solver::IsLegal(table, {7, 16}));  // no such pile
    QVERIFY(solver::IsLegal(table, {2, 14}));   // a seven onto a seven
    solver::ApplyMove(table, {2, 14});
    QVERIFY(solver::IsLegal(table, {13, 7})); // a jack onto a jack
    solver::ApplyMove(table, {13, 7});
    QCOMPARE(solver::FormatPosition(table),
             std::string("T2K9 5JA T9QT 6864 K482 5323 KJJ 9A65 84Q9 7438 QJ5K 6AQ3 7T2 77 A"));

    solver::Position whole = solver::ParsePosition(allDealtWhole).position;
    QVERIFY(solver::IsLegal(whole, {1, 1}));
    QVERIFY(!solver::IsLegal(whole, {1, 2}));
    QVERIFY(solver::IsLegal(whole, {1, 14}));
    for (int pile = 1; pile <= 13; ++pile) {
        // Asked before each drop, so the table must still count as unwon with twelve sets locked
        // and one to go.
        QVERIFY(!solver::IsWon(whole));
        solver::ApplyMove(whole, {pile, pile});
    }
    QVERIFY(solver::IsWon(whole));
    // Pile 14 is still empty and this same move was legal before the drops; only the lock on pile
    // 1 forbids it now.
    QVERIFY(!solver::IsLegal(whole, {1, 14})); // a completed set stays
    QCOMPARE(solver::FormatPosition(whole), std::string("AAAA* 2222* 3333* 4444* 5555* 6666* "
                                                        "7777* 8888* 9999* TTTT* JJJJ* QQQQ* "
                                                        "KKKK* - -"));
}

QTEST_APPLESS_MAIN(PositionText)
#include "test_position_text.moc"
