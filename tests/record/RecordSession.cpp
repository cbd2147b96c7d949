/*
 * Helpers for tests that need a real record file. A Session joins the file, a recorder and a
 * scripted player, and collects what the recorder says; Figures reads the kept totals and holds
 * them against a full recount.
 */
#include "RecordSession.h"

#include "model/DealNumber.h"
#include "model/DealtPosition.h"
#include "record/StatisticsFromGames.h"
#include "record/StatisticsQueries.h"
#include "solver/PositionRules.h"
#include "solver/Solver.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <atomic>

bool WinnableDeal(std::uint32_t number) {
    // The stop flag is never raised, so the solver is not cut short.
    const std::atomic<bool> never{false};
    return solver::Decide(solver::FromDealt(model::DealtRanks(model::DeckForDeal(number))),
                          never) == solver::Verdict::Winnable;
}

Session::Session(const QString& folder, qint64 pid, std::function<bool(qint64)> alive)
    : file(folder),
      recorder(
          file, runner, pid, [this] { return now = now.addSecs(1); }, std::move(alive)),
      play(recorder) {
    recorder.onNotice = [this](const QString& text) { notices << text; };
    recorder.onWinText = [this](const QString& text) { winTexts << text; };
    // Comes after the callbacks are set, so that what it says lands in `notices`.
    recorder.SayNotice();
}

record::Statistics Session::Figures() {
    record::Statistics kept = record::LoadStatistics(file.Database());
    const record::Statistics all = record::ComputeStatistics(file.Database());
    const auto same = [](std::optional<double> a, std::optional<double> b) {
        // Two missing averages are equal. The 1 is added because qFuzzyCompare compares relatively
        // and fails when one side is 0.
        return a.has_value() == b.has_value() && (!a || qFuzzyCompare(*a + 1, *b + 1));
    };
    if (kept.played != all.played || kept.won != all.won ||
        kept.wonWithoutHelp != all.wonWithoutHelp || kept.waiting != all.waiting ||
        kept.byResult != all.byResult || kept.currentStreak != all.currentStreak ||
        kept.longestStreak != all.longestStreak || kept.bestMoves != all.bestMoves ||
        kept.bestTimeMs != all.bestTimeMs || kept.totalTimeMs != all.totalTimeMs ||
        !same(kept.averageMoves, all.averageMoves) ||
        !same(kept.averageOverShortest, all.averageOverShortest))
        qFatal("the kept totals differ from the games:\n%s\nagainst\n%s",
               qPrintable(record::StatisticsText(kept)), qPrintable(record::StatisticsText(all)));
    return kept;
}

void LeaveOneMoveOpen(const QString& folder, std::uint32_t deal, qint64 pid) {
    // The session ends with this function, leaving the game unfinished. The safe move keeps it
    // winnable.
    Session first(folder, pid);
    first.play.Deal(deal);
    const auto [from, to] = first.play.SafeMove();
    first.play.Move(from, to);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList AsideFiles(const QString& folder) {
    // The dot before the star leaves out floranty.sqlite itself.
    return QDir(folder).entryList({QStringLiteral("floranty.sqlite.*")}, QDir::Files);
}
