#include "OpenedRecord.h"

#include "GameStore.h"
#include "StatisticsQueries.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace record {

namespace {

// A game of this program still running under `pid` (not another program that got the
// number since).
bool GameRunning(qint64 pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return false;
    const QString name = QString::fromLocal8Bit(comm.readAll()).trimmed();
    return name == QFileInfo(QCoreApplication::applicationFilePath()).fileName().left(15);
}

} // namespace

OpenedRecord::OpenedRecord(const QString& folder)
    : file_(folder), recorder_(
                         file_, runner_, QCoreApplication::applicationPid(),
                         [] { return QDateTime::currentDateTimeUtc(); }, GameRunning) {}

void OpenedRecord::Begin(Say onNotice, Say onWinText) {
    recorder_.onNotice = std::move(onNotice);
    recorder_.onWinText = std::move(onWinText);
    recorder_.SayNotice();
    recorder_.JudgeWaitingGames();
}

void OpenedRecord::Notify(const model::Change& change, const model::Table& table) {
    recorder_.Notify(change, table);
}

void OpenedRecord::HelpUsed() {
    recorder_.HelpUsed();
}

void OpenedRecord::DayDealComing(std::uint32_t dealNumber, const QString& day) {
    recorder_.DayDealComing(dealNumber, day);
}

std::optional<model::Table> OpenedRecord::ClaimGameLeftOpen() {
    return recorder_.ClaimGameLeftOpen();
}

std::optional<int> OpenedRecord::BestOfDay(const QString& day) {
    return file_.Kept() ? GameStore(file_.Database()).BestOfDay(day) : std::nullopt;
}

Statistics OpenedRecord::LoadStatistics(int lastGames) {
    return file_.Kept() ? record::LoadStatistics(file_.Database(), lastGames) : Statistics();
}

bool OpenedRecord::ClearEnded() {
    return file_.Kept() && GameStore(file_.Database()).ClearEnded();
}

} // namespace record
