/*
 * Turns each model change into calls on the controls, the status line and the animation state,
 * chosen by the kind of change. ShowChange is the entry, and the helpers above it read a model
 * that already holds the change. Cards that land on a pile pass through ShowLanding, where a
 * winning change starts the celebration; a won game that is restored starts it from ShowRestored
 * instead.
 */
#include "TableView.h"

#include "celebration/Celebration.h"
#include "celebration/CelebrationState.h"
#include "dealing/DealState.h"
#include "dealing/Shuffle.h"
#include "model/DealOrder.h"
#include "play/DragPointer.h"
#include "play/Placing.h"
#include "table/StatusLine.h"
#include "table/StatusText.h"
#include "table/TableControls.h"
#include "toolkit/Services.h"

namespace {

using model::What;

QString MoveTextOf(int moveNumber, const model::TMoveRecord& move) {
    return MoveText(moveNumber, move.Rank, move.From, move.To);
}

// Last() is null when the history holds no move, and the label then falls back to DealText.
void ShowLastMove(const model::Table& model, StatusLine& status) {
    const model::TMoveRecord* last = model.history.Last();
    status.ShowStatus(last ? MoveTextOf(model.history.MoveCount, *last) : DealText);
}

void ShowReopened(TStolik& pile) {
    pile.SetNormalLook();
    pile.SendToBack();
    pile.Repaint();
}

// The card glides to its slot; the change that wins turns the piles for the celebration.
void ShowLanding(const TableScene& scene, const model::Change& change) {
    play::ShowLanding(scene.table, scene.services, change);
    // Comes after the glide, which blocks, so the piles turn only once the card lies in its slot.
    if (change.won)
        celebration::ShowWin(scene.table.Piles(), scene.celebration);
}

void ShowMove(const TableScene& scene, const model::Change& change) {
    scene.status.ShowStatus(MoveTextOf(change.moveNumber, change.move));
    ShowLanding(scene, change);
}

// The card glides back to move.From; on its way the label names the return, which the
// history then drops with the move itself.
void ShowUndo(const TableScene& scene, const model::Change& change) {
    scene.table.Card(change.card).BringToFront(); // taken off its pile
    // From and To trade places: undoing a move from 2 to 7 announces 7 to 2.
    const model::TMoveRecord back{change.move.To, change.move.From, change.move.Rank};
    // The return carries the number of the move it takes back: with moveNumber 4 the label says 5.
    scene.status.ShowStatus(MoveTextOf(change.moveNumber + 1, back));
    ShowLanding(scene, change);
    if (change.reopened)
        ShowReopened(*scene.table.Piles()[change.move.To]);
    // Has to follow the glide: done earlier, it would overwrite the return's text while the card
    // is still moving.
    ShowLastMove(scene.table.model(), scene.status);
}

void ShowDealBegun(const PileControls& piles, DealState& deal, StatusLine& status) {
    deal.DealStep = 0;
    // Piles count from 1; those up to DealtPiles are left alone here and get their normal look as
    // CardDealt changes name them.
    for (int p = model::DealtPiles + 1; p <= PileCount; ++p)
        piles[p]->SetNormalLook();
    status.ShowStatus(DealText);
}

void ShowTaken(const TableScene& scene, const model::Change& change) {
    scene.pointer.LastCursor = scene.services.CursorPos();
    scene.table.Card(change.card).BringToFront();
}

void ShowPutBack(const TableScene& scene, const model::Change& change) {
    // Pile 0 stands for no pile: the card goes back through SendHome instead of landing on a pile.
    if (change.pile == 0)
        play::SendHome(scene.table, scene.services, scene.table.Card(change.card));
    else
        ShowLanding(scene, change);
}

// A game brought back says its last move, as it did after that move.
void ShowRestored(const TableScene& scene, bool atOnce) {
    play::ShowRestored(scene.table, scene.services, atOnce);
    const model::Table& model = scene.table.model();
    if (model.phase != model::Phase::Won) {
        ShowLastMove(model, scene.status);
        return;
    }
    celebration::ShowWin(scene.table.Piles(), scene.celebration);
    scene.status.ShowStatus(DealText);
}

void ShowCleared(const TableControls& table, StatusLine& status) {
    for (TStolik* pile : table.Piles())
        pile->SetNormalLook();
    // Deck cards count from 1, and each is set straight at its own HomePoint without a glide.
    for (int i = 1; i <= CardCount; ++i)
        table.DeckCard(i).SetPosition(HomePoint(i));
    status.ShowStatus(StartText);
}

} // namespace

void ShowChange(const TableScene& scene, const model::Change& change) {
    switch (change.what) {
    case What::ShuffleBegun:
        dealing::ShowShuffle(scene.table, scene.services);
        break;
    case What::DealBegun:
        ShowDealBegun(scene.table.Piles(), scene.deal, scene.status);
        break;
    case What::CardDealt:
    case What::DealFinished:
        scene.table.Piles()[change.pile]->SetNormalLook();
        break;
    case What::CardTaken:
        ShowTaken(scene, change);
        break;
    case What::CardPutBack:
        ShowPutBack(scene, change);
        break;
    case What::MoveMade:
    case What::MoveRedone:
        ShowMove(scene, change);
        break;
    case What::MoveUndone:
        ShowUndo(scene, change);
        break;
    case What::RedoDropped:
        break;
    case What::TableRestored:
        ShowRestored(scene, change.atOnce);
        break;
    case What::TableCleared:
        ShowCleared(scene.table, scene.status);
        break;
    }
}
