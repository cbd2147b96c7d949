/*
 * Carries out the commands that involve the game record. The form may have no record: statistics
 * and help then do nothing, while the day's deal is still dealt.
 */
#include "RecordCommands.h"

#include "CommandTarget.h"
#include "GameRecord.h"
#include "StatisticsWindow.h"
#include "record/DayDeal.h"
#include "record/MovesText.h"

#include <QDate>
#include <QLabel>
#include <QShortcut>

void ShowStatistics(CommandTarget& form) {
    GameRecord* record = form.record();
    if (!record)
        return;
    record::PlayerRecord& opened = record->Opened();
    if (!opened.Readable()) {
        record->Say(opened.Notice());
        return;
    }
    StatisticsWindow window(opened, &form.Window());
    // The number is read only after the dialog was accepted; closing it otherwise deals nothing.
    if (window.exec() == QDialog::Accepted && window.ChosenDeal())
        form.DealNumber(*window.ChosenDeal());
}

void DealDayDeal(CommandTarget& form) {
    // Read once, so that number, key and message agree even if midnight passes meanwhile.
    const QDate today = QDate::currentDate();
    const std::uint32_t number = record::DayDealNumber(today);
    const QString day = today.toString(Qt::ISODate);
    GameRecord* record = form.record();
    // The record must hear of the day's deal before the deal itself begins.
    if (record)
        record->Opened().DayDealComing(number, day);
    form.DealNumber(number);
    if (!record)
        return;
    QString text =
        QStringLiteral("Rozdanie dnia %1").arg(today.toString(QStringLiteral("dd.MM.yyyy")));
    if (const std::optional<int> best = record->Opened().BestOfDay(day))
        text += QStringLiteral(", najlepiej %1").arg(record::MovesText(*best));
    record->Say(text);
}

void HelpUsed(CommandTarget& form) {
    if (GameRecord* record = form.record())
        record->Opened().HelpUsed();
}
