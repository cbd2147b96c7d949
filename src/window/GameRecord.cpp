#include "GameRecord.h"

#include "record/RecordPlace.h"
#include "table/Game.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <cstdio>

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

struct GameRecord::Kept {
    Kept()
        : file(record::RecordFolder()),
          recorder(
              file, runner, QCoreApplication::applicationPid(),
              [] { return QDateTime::currentDateTimeUtc(); }, GameRunning) {}

    record::RecordFile file;
    record::ThreadRunner runner;
    record::Recorder recorder;
};

GameRecord::GameRecord(Game& game, QLabel* label) : game_(game), label_(label) {
    // Kept before the table shows it: a shuffle or a glide holds the window for a while.
    subscription_ = game_.controller().Subscribe(
        [this](const model::Change& change) { Changed(change, game_.model()); },
        model::GameController::Order::AheadOfOthers);
    const QString folder = record::RecordFolder();
    if (!folder.isEmpty() && QFileInfo::exists(folder + '/' + record::RecordFileName))
        Opened();
}

record::Recorder& GameRecord::recorder() {
    return Opened().recorder;
}

record::RecordFile& GameRecord::file() {
    return Opened().file;
}

GameRecord::Kept& GameRecord::Opened() {
    if (kept_)
        return *kept_;
    kept_ = std::make_unique<Kept>();
    record::Recorder& recorder = kept_->recorder;
    recorder.onNotice = [this](const QString& text) {
        std::fprintf(stderr, "floranty: %s\n", qPrintable(text));
        Say(text);
        noticeStays_ = true;
    };
    recorder.onWinText = [this](const QString& text) { Say(text); };
    recorder.SayNotice();
    recorder.JudgeWaitingGames();
    return *kept_;
}

GameRecord::~GameRecord() {
    game_.controller().Unsubscribe(subscription_);
}

void GameRecord::Say(const QString& text) {
    label_->setToolTip(text);
    label_->setText(label_->fontMetrics().elidedText(text, Qt::ElideMiddle, 420));
    label_->setVisible(!text.isEmpty());
}

void GameRecord::Changed(const model::Change& change, const model::Table& table) {
    // A notice outlasts the deal or the table laid out at start, and goes with the next.
    if (change.what == model::What::ShuffleBegun || change.what == model::What::TableRestored) {
        if (!noticeStays_)
            Say(QString());
        noticeStays_ = false;
    }
    recorder().Notify(change, table);
}

bool GameRecord::BringBack(bool layOut) {
    if (!kept_) // no file: no game was left open
        return false;
    const std::optional<model::Table> table = recorder().ClaimGameLeftOpen();
    if (!table || !layOut)
        return table.has_value();
    return game_.controller().BringBack(*table);
}
