#pragma once

#include "RecordedPlay.h"

#include "record/RecordFile.h"
#include "record/Recorder.h"
#include "record/Statistics.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <cstdint>
#include <functional>

// Whether the solver can win numbered deal `number`.
bool WinnableDeal(std::uint32_t number);

// A record in a folder of its own, with a recorder whose clock moves a second a look.
struct Session {
    explicit Session(
        const QString& folder, qint64 pid = 100,
        std::function<bool(qint64)> alive = [](qint64) { return false; });
    // The figures as the statistics show them, from the totals the file keeps; they must
    // equal the figures worked out again from every game.
    record::Statistics Figures();

    QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(9, 0), Qt::UTC);
    record::RecordFile file;
    record::InlineRunner runner;
    record::Recorder recorder;
    RecordedPlay play;
    QStringList notices;
    QStringList winTexts;
};

// A game of one move on `deal`, left open by a game (pid `pid`) that has gone.
void LeaveOneMoveOpen(const QString& folder, std::uint32_t deal, qint64 pid = 100);

QByteArray ReadAll(const QString& path);
// The files moved aside beside the record in `folder`.
QStringList AsideFiles(const QString& folder);
