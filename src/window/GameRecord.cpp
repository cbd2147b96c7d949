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

GameRecord::GameRecord(Game& game, QLabel* label)
    : game_(game), label_(label), file_(record::RecordFolder()),
      recorder_(
          file_, runner_, QCoreApplication::applicationPid(),
          [] { return QDateTime::currentDateTimeUtc(); }, GameRunning) {
    // Kept before the table shows it: a shuffle or a glide holds the window for a while.
    subscription_ = game_.controller().Subscribe(
        [this](const model::Change& change) { Changed(change, game_.model()); },
        model::GameController::Order::AheadOfOthers);
    recorder_.onNotice = [this](const QString& text) {
        std::fprintf(stderr, "floranty: %s\n", qPrintable(text));
        Say(text);
        noticeStays_ = true;
    };
    recorder_.onWinText = [this](const QString& text) { Say(text); };
    recorder_.SayNotice();
    recorder_.JudgeWaitingGames();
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
    recorder_.Notify(change, table);
}

bool GameRecord::BringBack(bool layOut) {
    const std::optional<model::Table> table = recorder_.ClaimGameLeftOpen();
    if (!table || !layOut)
        return table.has_value();
    return game_.controller().BringBack(*table);
}
