#include "GameRecord.h"

#include "model/GameController.h"
#include "record/OpenedRecord.h"
#include "record/RecordPlace.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <cstdio>

GameRecord::GameRecord(model::GameController& controller, toolkit::Services& services,
                       QLabel* label, std::function<void(const QString&)> heard)
    : controller_(controller), label_(label), heard_(std::move(heard)),
      lookAgain_(services, LookAgainMs) {
    lookAgain_.OnTimer = [this] { LookAgain(); };
    // Kept before the table shows it: a shuffle or a glide holds the window for a while.
    subscription_ = controller_.Subscribe(
        [this](const model::Change& change) { Changed(change, controller_.table()); },
        model::GameController::Stage::Keep);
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
    controller_.Unsubscribe(subscription_);
}

// A text too long for the strip shows its headline (what comes before the colon), whole;
// the full text is in the tooltip, and the statistics window says the rest.
void GameRecord::Say(const QString& text) {
    if (heard_ && !text.isEmpty())
        heard_(text);
    constexpr int room = 420;
    const QFontMetrics metrics = label_->fontMetrics();
    QString shown = text;
    if (metrics.horizontalAdvance(shown) > room)
        shown = text.section(QLatin1Char(':'), 0, 0);
    if (metrics.horizontalAdvance(shown) > room)
        shown = metrics.elidedText(shown, Qt::ElideRight, room);
    label_->setToolTip(text);
    label_->setText(shown);
    label_->setVisible(!text.isEmpty());
}

void GameRecord::Changed(const model::Change& change, const model::Table& table) {
    if (change.what == model::What::MoveMade ||
        (change.what == model::What::CardPutBack && change.completed))
        playedHere_ = true;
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
    if (!layOut)
        return record_->ClaimGameLeftOpen().has_value();
    // Asked before claiming: a window that lets go of its game between the two is then
    // still looked for again, and one that has let go before is found by the claim.
    const bool held = record_->GameHeldElsewhere();
    if (LayOutClaimed())
        return true;
    // The window that left it may still be closing (a busy machine, a quick start): look
    // again for a while, until the player makes a move here. A deal asked for before the
    // record opened gives way to it, as one still landing does.
    if (held) {
        looksLeft_ = LooksAtMost;
        lookAgain_.SetEnabled(true);
    }
    return false;
}

bool GameRecord::LayOutClaimed() {
    const std::optional<model::Table> table = record_->ClaimGameLeftOpen();
    return table && controller_.BringBack(*table);
}

void GameRecord::LookAgain() {
    if (--looksLeft_ <= 0 || playedHere_) {
        lookAgain_.SetEnabled(false);
        return;
    }
    const bool held = record_->GameHeldElsewhere();
    if (LayOutClaimed()) {
        lookAgain_.SetEnabled(false);
        if (onBroughtBack)
            onBroughtBack();
    } else if (!held) {
        lookAgain_.SetEnabled(false);
    }
}
