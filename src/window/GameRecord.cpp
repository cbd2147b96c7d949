#include "GameRecord.h"

#include "record/OpenedRecord.h"
#include "record/RecordPlace.h"
#include "table/Game.h"

#include <QFileInfo>
#include <QLabel>
#include <cstdio>

GameRecord::GameRecord(Game& game, QLabel* label, std::function<void(const QString&)> heard)
    : game_(game), label_(label), heard_(std::move(heard)) {
    // Kept before the table shows it: a shuffle or a glide holds the window for a while.
    subscription_ = game_.controller().Subscribe(
        [this](const model::Change& change) { Changed(change, game_.model()); },
        model::GameController::Order::AheadOfOthers);
    const QString folder = record::RecordFolder();
    if (!folder.isEmpty() && QFileInfo::exists(folder + '/' + record::RecordFileName))
        Opened();
}

record::PlayerRecord& GameRecord::Opened() {
    if (record_)
        return *record_;
    record_ = std::make_unique<record::OpenedRecord>(record::RecordFolder());
    record_->Begin(
        [this](const QString& text) {
            std::fprintf(stderr, "floranty: %s\n", qPrintable(text));
            Say(text);
            noticeStays_ = true;
        },
        [this](const QString& text) { Say(text); });
    return *record_;
}

GameRecord::~GameRecord() {
    game_.controller().Unsubscribe(subscription_);
}

void GameRecord::Say(const QString& text) {
    if (heard_ && !text.isEmpty())
        heard_(text);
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
    Opened().Notify(change, table);
}

bool GameRecord::BringBack(bool layOut) {
    if (!record_) // no file: no game was left open
        return false;
    const std::optional<model::Table> table = record_->ClaimGameLeftOpen();
    if (!table || !layOut)
        return table.has_value();
    return game_.controller().BringBack(*table);
}
