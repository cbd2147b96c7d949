/*
 * Turns a change of the model into one Polish sentence for a screen reader. Announcement picks the
 * wording by the kind of change, and a redone move reuses the wording of a made one behind its own
 * prefix. The hint and the standing are built separately, from the table and from plain values.
 */
#include "Announcements.h"

#include "SpokenNames.h"

namespace {

using model::What;

// The tail of a move's sentence, empty for an ordinary move; a completed set is named before the
// win, and both can follow the same move.
QString Completion(const model::Change& change) {
    QString text;
    if (change.completed != 0)
        text += QStringLiteral(", ") + SpokenSetName(change.move.Rank);
    if (change.won)
        text += QStringLiteral(". Wygrana!");
    return text;
}

QString Moved(const model::Change& change) {
    return SpokenCardName(change.card) + QStringLiteral(" na stos %1").arg(change.move.To) +
           Completion(change);
}

// The change carries the move count left after the undo, hence the + 1: with 11 moves left, the
// sentence speaks of move 12.
QString Undone(const model::Change& change) {
    QString text = QStringLiteral("Cofnięto ruch %1: ").arg(change.moveNumber + 1) +
                   SpokenCardName(change.card) +
                   QStringLiteral(" wraca na stos %1").arg(change.move.From);
    if (change.reopened)
        text += QStringLiteral(", ") + SpokenSetName(change.move.Rank) + QStringLiteral(" rozbity");
    return text;
}

// `refused` is the pile that turned the card down, 0 when there was none; the refusal is then said
// before the return.
QString PutBack(const model::Change& change) {
    const QString back =
        SpokenCardName(change.card) + QStringLiteral(" wraca na stos %1").arg(change.pile);
    if (change.refused == 0)
        return back;
    return QStringLiteral("Stos %1 nie przyjmie karty, ").arg(change.refused) + back;
}

// Deal number 0 means a deal without a number, so none is spoken.
QString DealBegun(const model::Change& change) {
    if (change.dealNumber == 0)
        return QStringLiteral("Rozdanie");
    return QStringLiteral("Rozdanie nr %1").arg(change.dealNumber);
}

} // namespace

QString Announcement(const model::Change& change) {
    switch (change.what) {
    case What::DealBegun:
        return DealBegun(change);
    case What::DealFinished:
        return QStringLiteral("Karty rozdane");
    case What::CardTaken:
        return QStringLiteral("W ręce ") + SpokenCardName(change.card) +
               QStringLiteral(" ze stosu %1").arg(change.pile);
    case What::CardPutBack:
        return PutBack(change);
    case What::MoveMade:
        return Moved(change);
    case What::MoveUndone:
        return Undone(change);
    case What::MoveRedone:
        return QStringLiteral("Powtórzono ruch %1: ").arg(change.moveNumber) + Moved(change);
    case What::TableRestored:
        return QStringLiteral("Stół odtworzony");
    // These kinds are listed rather than left to a default, so that a compiler can warn about a
    // new kind nobody handled; they fall through to the empty text.
    case What::ShuffleBegun:
    case What::CardDealt:
    case What::RedoDropped:
    case What::TableCleared:
        break;
    }
    return {};
}

// Both numbers are checked before `from` indexes the piles, and an empty source pile gives no
// text, so a stale hint stays silent.
QString HintAnnouncement(const model::Table& table, int from, int to) {
    if (!model::IsPileNumber(from) || !model::IsPileNumber(to))
        return {};
    const int card = table.Piles[from].TopCard();
    if (card == 0)
        return {};
    return QStringLiteral("Podpowiedź: ") + SpokenCardName(card) +
           QStringLiteral(" na stos %1").arg(to);
}

QString StandingAnnouncement(int moveNumber, const QString& verdict, std::uint32_t dealNumber) {
    QString text = QStringLiteral("Ruch %1. ").arg(moveNumber);
    if (!verdict.isEmpty())
        text += verdict + QStringLiteral(". ");
    if (dealNumber == 0)
        return text + QStringLiteral("Rozdanie bez numeru.");
    return text + QStringLiteral("Rozdanie nr %1.").arg(dealNumber);
}
