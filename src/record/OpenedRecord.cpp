/*
 * Joins the record file, the solver's thread and the recorder behind one interface. Events of the
 * game in play go to the recorder, while the day's best, the statistics and clearing go to the
 * file's database.
 */
#include "OpenedRecord.h"

#include "GameRunning.h"
#include "GameStore.h"
#include "StatisticsQueries.h"

#include <QCoreApplication>

namespace record {

// Members are built in the order declared, so the file and the runner exist before the recorder
// that is given them.
OpenedRecord::OpenedRecord(const QString& folder)
    : file_(folder), recorder_(
                         file_, runner_, QCoreApplication::applicationPid(),
                         [] { return QDateTime::currentDateTimeUtc(); }, GameRunning) {}

OpenedRecord::~OpenedRecord() {
    recorder_.LetGo();
}

// The callbacks are set before SayNotice, which would otherwise have none to speak through.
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
    // A readable record may have no file and so no open database: the statistics are then empty.
    // `record::` reaches the free function, which the method's name hides.
    return file_.Readable() && file_.Database().isOpen()
               ? record::LoadStatistics(file_.Database(), lastGames)
               : Statistics();
}

bool OpenedRecord::ClearEnded() {
    return file_.Kept() && GameStore(file_.Database()).ClearEnded();
}

} // namespace record
