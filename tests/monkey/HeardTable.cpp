/*
 * Follows a game by repeating each announced change on a private copy of its table, so that the
 * copy can be compared with the real one. Hear replays the change through the model's functions
 * and then compares phase and move count; Replay checks the card, pile or move that the model
 * hands back. Changes must arrive complete and in order, since each is applied to the result of
 * the one before.
 */
#include "HeardTable.h"

#include "model/Dealing.h"
#include "model/GameController.h"
#include "model/Play.h"

#include <QString>

using model::What;

// Starts from a copy of the table as it stands, so the changes heard must be those that follow
// this moment.
HeardTable::HeardTable(const model::GameController& game) : game_(game), table_(game.table()) {}

void HeardTable::Hear(const model::Change& change) {
    Replay(change);
    Expect(change.phase == table_.phase && change.moveNumber == table_.history.MoveCount, change);
}

void HeardTable::Expect(bool agrees, const model::Change& change) {
    // Only the first disagreement is kept: once the copy has gone wrong, later changes tend to
    // fail as a consequence.
    if (!agrees && disagreement_.isEmpty())
        disagreement_ = QStringLiteral("change %1 of card %2 on pile %3 does not replay")
                            .arg(int(change.what))
                            .arg(change.card)
                            .arg(change.pile);
}

void HeardTable::Replay(const model::Change& change) {
    switch (change.what) {
    case What::ShuffleBegun:
    case What::TableRestored:
        table_ = game_.table();
        break;
    case What::DealBegun:
        model::StartDeal(table_);
        break;
    case What::CardDealt:
    // The last card of a deal is announced by DealFinished, so that change lands a card too.
    case What::DealFinished: {
        const model::DealtCard dealt = model::LandDealtCard(table_);
        Expect(dealt.card == change.card && dealt.pile == change.pile, change);
        break;
    }
    case What::CardTaken:
        Expect(model::ZeStolu(table_, change.pile) == change.card, change);
        break;
    case What::CardPutBack:
        Expect(model::PutBackHeld(table_).card == change.card, change);
        break;
    case What::MoveMade: {
        // A card already taken by CardTaken is dropped from the hand; otherwise the move goes
        // straight from pile to pile. A move the model refuses becomes an empty Dropped, which
        // then fails the comparison.
        const model::Dropped dropped =
            table_.Dragging() ? model::DropHeld(table_, change.move.To)
                              : model::MoveTopCard(table_, change.move.From, change.move.To)
                                    .value_or(model::Dropped{});
        Expect(dropped.card == change.card && dropped.placement.move == change.move, change);
        break;
    }
    case What::MoveUndone: {
        const std::optional<model::Undone> undone = model::UndoLast(table_);
        // An empty result means the copy had nothing to undo, which is itself a disagreement.
        Expect(undone && undone->move == change.move, change);
        break;
    }
    case What::MoveRedone: {
        const std::optional<model::Dropped> redone = model::RedoLast(table_);
        Expect(redone && redone->placement.move == change.move, change);
        break;
    }
    case What::RedoDropped:
        model::ForgetRedo(table_);
        break;
    case What::TableCleared:
        table_.Clear();
        // Set by hand after the clearing, as Hear compares the phase next.
        table_.phase = model::Phase::BeforeFirstDeal;
        break;
    }
}
