// A million ticks of the win celebration: the cards keep coming home to their places in the
// bottom row, the piles' colours stay real colours, and memory does not grow.
#include "TestTable.h"
#include "table/Geometry.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed memory back for a while to catch late use; this hands it
// back so that resident memory shows what is really in use.
extern "C" void __sanitizer_purge_allocator();
#endif

class CelebrationSoakTest : public QObject {
    Q_OBJECT

private slots:
    void millionTicksKeepCardsHomeAndMemoryFlat();
};

namespace {

// Resident memory in kilobytes.
long long ResidentKb() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#endif
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

void Win(TestTable& table) {
    table.DealOrder(SetsDealtWhole());
    for (int p = 1; p <= 13; ++p) {
        table.DragTop(p, 14);
        table.DragTop(14, p);
    }
}

} // namespace

void CelebrationSoakTest::millionTicksKeepCardsHomeAndMemoryFlat() {
    constexpr long long Ticks = 1'000'000;
    // Rounds before the memory is first read: the first throws the cards home from the
    // piles, the others let caches and the backing store reach their size.
    constexpr int WarmUpRounds = 20;
    TestTable table;
    Win(table);
    QVERIFY(table.form->Timer.Enabled());
    Game& game = table.game();

    long long rounds = 0;
    long long residentBefore = -1;
    const auto checkRound = [&]() -> bool {
        for (int i = 1; i <= CardCount; ++i)
            if (table.deck(i).pos() != HomePoint(i)) {
                qWarning("after round %lld Deck[%d] lies at (%d,%d)", rounds, i,
                         table.deck(i).Left(), table.deck(i).Top());
                return false;
            }
        return true;
    };
    for (long long tick = 1; tick <= Ticks; ++tick) {
        table.form->Timer.Fire();
        for (int p = 1; p <= PileCount; ++p) {
            const toolkit::TColor colour = table.pile(p).BrushColor();
            if (colour < 0 || colour > 0xFFFFFF)
                QFAIL(qPrintable(QStringLiteral("tick %1: pile %2 has colour %3")
                                     .arg(tick)
                                     .arg(p)
                                     .arg(colour, 0, 16)));
        }
        if (game.celebration().CelebCard != 1 || game.celebration().CelebFrame != 0)
            continue;
        // A round is over: every card has been thrown once.
        ++rounds;
        QVERIFY(checkRound());
        table.services.draws.clear(); // the fake keeps a record of every draw
        if (rounds % 50 == 0 || rounds == WarmUpRounds)
            QCoreApplication::processEvents(); // paint as the running game would
        if (rounds == WarmUpRounds)
            residentBefore = ResidentKb();
#if defined(__SANITIZE_ADDRESS__)
        if (rounds % 500 == 0)
            __sanitizer_purge_allocator(); // keeps the held-back memory from piling up
#endif
    }
    QVERIFY(table.form->Timer.Enabled());
    QCOMPARE(game.InputEnabled(), false);
    QVERIFY2(rounds > 6000, qPrintable(QString::number(rounds)));
    QCoreApplication::processEvents();
    const long long residentAfter = ResidentKb();
    qInfo("%lld rounds; resident %lld kB after warm-up, %lld kB at the end", rounds, residentBefore,
          residentAfter);
    QVERIFY(residentBefore > 0 && residentAfter > 0);
    // A leak of a few bytes a tick would show as megabytes. The sanitizer's allocator keeps
    // some bookkeeping of its own, hence its wider margin.
#if defined(__SANITIZE_ADDRESS__)
    constexpr long long SlackKb = 4096;
#else
    constexpr long long SlackKb = 1024;
#endif
    QVERIFY2(residentAfter - residentBefore < SlackKb,
             qPrintable(QStringLiteral("grew by %1 kB").arg(residentAfter - residentBefore)));
}

QTEST_MAIN(CelebrationSoakTest)
#include "test_celebration_soak.moc"
