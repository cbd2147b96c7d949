#include "Dragging.h"

#include "DropArea.h"
#include "table/Game.h"
#include "toolkit/Services.h"

namespace play {

namespace {

// The pile under the card's centre, or its own pile: the controller puts the card back
// from a pile that will not take it, and says which pile refused it.
int DropTarget(Game& game, const TKarta& card) {
    const QPoint centre(card.Left() + card.Width() / 2, card.Top() + card.Height() / 2);
    for (int p = 1; p <= PileCount; ++p)
        if (CentreOver(*game.Piles()[p], centre))
            return p;
    return game.model().SourcePile;
}

} // namespace

void DropHeldCard(Game& game) {
    if (!game.model().Dragging())
        return;
    game.controller().Drop(DropTarget(game, *game.DragCard()));
}

void PressCard(Game& game, toolkit::TControl* sender, toolkit::MouseButton button) {
    auto* card = dynamic_cast<TKarta*>(sender);
    if (!game.InputEnabled() || button != toolkit::MouseButton::Left || !card)
        return;
    DropHeldCard(game); // a press never leaves an earlier card hanging
    if (card->Movable() && card->PileNo() != 0)
        game.controller().Take(card->PileNo());
}

void DragHeldCard(Game& game, toolkit::TShiftState shift) {
    if (!game.InputEnabled() || !game.model().Dragging() || !(shift & toolkit::ssLeft))
        return;
    DragPointer& pointer = game.pointer();
    pointer.CurCursor = game.services().CursorPos();
    const QPoint shiftBy = pointer.CurCursor - pointer.LastCursor;
    TKarta& card = *game.DragCard();
    card.SetPosition(card.pos() + shiftBy);
    pointer.LastCursor = pointer.CurCursor;
}

void ReleaseCard(Game& game, toolkit::MouseButton button) {
    if (button == toolkit::MouseButton::Left)
        DropHeldCard(game);
}

} // namespace play
