// Measures the player's record: what recording a move costs the window's thread, the
// longest stall of the event loop while games are recorded and judged, and how long the
// statistics take to open over a record of many games. Prints "SAMPLE <figure> <value>".
//   floranty_bench_record moves <deals>      statistics <games> <opens>
#include "RecordedPlay.h"

#include "model/LegalMoves.h"
#include "record/GameStore.h"
#include "record/OpenedRecord.h"
#include "record/RecordFile.h"
#include "record/Recorder.h"
#include "record/Totals.h"
#include "window/StatisticsWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

void Sample(const char* figure, double value) {
    std::printf("SAMPLE %s %.4f\n", figure, value);
    std::fflush(stdout);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Each tick of a 1 ms timer makes one step of play: a move, its undo, and every hundred
// steps a new deal, which ends the game and sends it to the solver on its own thread.
// `kept` false: the same play with a record that keeps nothing, for the loop's own stalls.
void Moves(int deals, bool kept) {
    QTemporaryDir folder;
    record::RecordFile file(kept ? folder.path() : QString());
    record::ThreadRunner runner;
    record::Recorder recorder(
        file, runner, 1, [] { return QDateTime::currentDateTimeUtc(); },
        [](qint64) { return false; });
    RecordedPlay play(recorder);
    std::vector<double> stepMs;
    double worstGapMs = 0;
    double worstDealMs = 0;
    QElapsedTimer sinceTick;
    int step = 0;
    std::uint32_t deal = 1;
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (sinceTick.isValid())
            worstGapMs = std::max(worstGapMs, sinceTick.nsecsElapsed() / 1e6 - 1.0);
        QElapsedTimer took;
        took.start();
        if (step % 100 == 0) {
            if (static_cast<int>(deal) > deals) {
                loop.quit();
                return;
            }
            play.Deal(deal++);
            worstDealMs = std::max(worstDealMs, took.nsecsElapsed() / 1e6);
        } else if (step % 2 == 1) {
            const auto legal = model::LegalMoves(play.table);
            play.Move(legal.front().first, legal.front().second);
            stepMs.push_back(took.nsecsElapsed() / 1e6);
        } else {
            play.Undo();
            stepMs.push_back(took.nsecsElapsed() / 1e6);
        }
        ++step;
        sinceTick.start();
    });
    timer.start();
    loop.exec();
    const std::string prefix = kept ? "record." : "record.unkept_";
    Sample((prefix + "move_median_ms").c_str(), Median(stepMs));
    Sample((prefix + "move_max_ms").c_str(), *std::max_element(stepMs.begin(), stepMs.end()));
    Sample((prefix + "deal_max_ms").c_str(), worstDealMs);
    Sample((prefix + "stall_max_ms").c_str(), worstGapMs);
}

void FillGames(QSqlDatabase& database, int games) {
    std::mt19937 random(7);
    const char* results[] = {"won", "won_help", "gave_up_winnable", "gave_up_lost", "unwinnable"};
    database.transaction();
    QSqlQuery insert(database);
    insert.prepare(QStringLiteral(
        "INSERT INTO games (deal_number, began_at, ended_at, result, moves, deck, play_ms, "
        "undos, help_used, won, shortest, lost_after) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?)"));
    const QDateTime first(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    const QByteArray deck(52, '\1');
    for (int k = 0; k < games; ++k) {
        const int kind = static_cast<int>(random() % 5);
        const QString at = first.addSecs(k * 600LL).toString(Qt::ISODateWithMs);
        const bool won = kind < 2;
        for (const QVariant& value :
             {QVariant(static_cast<qint64>(random() % 4000000000u + 1)), QVariant(at), QVariant(at),
              QVariant(QString::fromLatin1(results[kind])),
              QVariant(static_cast<int>(40 + random() % 60)), QVariant(deck),
              QVariant(static_cast<qint64>(60000 + random() % 600000)),
              QVariant(static_cast<int>(random() % 5)), QVariant(kind == 1 ? 1 : 0),
              QVariant(won ? 1 : 0), QVariant(static_cast<int>(35 + random() % 20)),
              kind == 3 ? QVariant(static_cast<int>(random() % 30 + 1))
                        : QVariant(QMetaType(QMetaType::Int))})
            insert.addBindValue(value);
        insert.exec();
    }
    record::RebuildTotals(database); // the streaks, as the games would have kept them
    database.commit();
}

void Statistics(int games, int opens) {
    QTemporaryDir folder;
    {
        record::RecordFile file(folder.path());
        FillGames(file.Database(), games);
    }
    for (int k = 0; k < opens; ++k) {
        // A fresh connection each time, as the window's first look at the file after a start.
        const auto opened = std::make_unique<record::OpenedRecord>(folder.path());
        QElapsedTimer took;
        took.start();
        StatisticsWindow window(*opened, nullptr);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::exit(1);
        Sample("record.statistics_open_ms", took.nsecsElapsed() / 1e6);
    }
    Sample("record.statistics_games", games);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (mode == QLatin1String("moves")) {
        Moves(argc > 2 ? std::atoi(argv[2]) : 20, true);
        Moves(argc > 2 ? std::atoi(argv[2]) : 20, false);
    } else if (mode == QLatin1String("statistics"))
        Statistics(argc > 2 ? std::atoi(argv[2]) : 100000, argc > 3 ? std::atoi(argv[3]) : 5);
    else
        return 2;
    return 0;
}
