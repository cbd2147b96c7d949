#include "Undo.h"

#include "../table/Game.h"
#include "../table/StatusText.h"
#include "Dragging.h"

namespace play {

namespace {

bool IsPile(int p) {
    return p >= 1 && p <= PileCount;
}

void ReopenIfCompleted(Game& game, TStolik& pile) {
    if (pile.BrushColor() != toolkit::clBlue)
        return;
    --game.CompletedSets;
    pile.SetNormalLook();
    pile.SendToBack();
    pile.Repaint();
}

void ShowLastMove(Game& game) {
    if (game.MoveCount <= 0) {
        game.ShowStatus(DealText);
        return;
    }
    const TMoveRecord& last = game.Moves[game.MoveCount];
    game.ShowStatus(MoveText(game.MoveCount, last.Rank, last.From, last.To));
}

} // namespace

void Button3Click(Game& game) {
    DropHeldCard(game);
    // The dropped card may have completed the last set: a won game takes nothing back.
    if (!game.InputEnabled || game.MoveCount <= 0)
        return;
    const TMoveRecord last = game.Moves[game.MoveCount];
    if (!IsPile(last.From) || !IsPile(last.To) || game.Piles[last.To]->Count == 0)
        return;
    game.Piles[last.To]->TopCard()->ZeStolu(last.To);
    // The undone move gives its place in the history to the return, which is dropped too
    // once the card is back: so a full history never needs room for one more record.
    --game.MoveCount;
    game.DragCard->NaStol(last.From);
    ReopenIfCompleted(game, *game.Piles[last.To]);
    --game.MoveCount;
    if (game.MoveCount < 0)
        game.MoveCount = 0;
    game.DragCard = nullptr;
    ShowLastMove(game);
}

} // namespace play
