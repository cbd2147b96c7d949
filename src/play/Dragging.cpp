#include "Dragging.h"

#include "DragPointer.h"
#include "DropArea.h"
#include "model/GameController.h"
#include "table/TableControls.h"
#include "toolkit/Services.h"

namespace play {

namespace {

// The pile under the card's centre, or its own pile: the controller puts the card back
// from a pile that will not take it, and says which pile refused it.
int DropTarget(const TableControls& table, const TKarta& card) {
    const QPoint centre(card.Left() + card.Width() / 2, card.Top() + card.Height() / 2);
    for (int p = 1; p <= PileCount; ++p)
        if (CentreOver(*table.Piles()[p], centre))
            return p;
    return table.model().SourcePile;
}

} // namespace

void DropHeldCard(model::GameController& controller, const TableControls& table) {
    if (!table.model().Dragging())
        return;
    controller.Drop(DropTarget(table, *table.DragCard()));
}

void PressCard(model::GameController& controller, const TableControls& table,
               toolkit::TControl* sender, toolkit::MouseButton button) {
    auto* card = dynamic_cast<TKarta*>(sender);
    if (!table.model().InputEnabled() || button != toolkit::MouseButton::Left || !card)
        return;
    DropHeldCard(controller, table); // a press never leaves an earlier card hanging
    if (card->Movable() && card->PileNo() != 0)
        controller.Take(card->PileNo());
}

void DragHeldCard(const TableControls& table, DragPointer& pointer, toolkit::Services& services,
                  toolkit::TShiftState shift) {
    const model::Table& model = table.model();
    if (!model.InputEnabled() || !model.Dragging() || !(shift & toolkit::ssLeft))
        return;
    pointer.CurCursor = services.CursorPos();
    const QPoint shiftBy = pointer.CurCursor - pointer.LastCursor;
    TKarta& card = *table.DragCard();
    card.SetPosition(card.pos() + shiftBy);
    pointer.LastCursor = pointer.CurCursor;
}

void ReleaseCard(model::GameController& controller, const TableControls& table,
                 toolkit::MouseButton button) {
    if (button == toolkit::MouseButton::Left)
        DropHeldCard(controller, table);
}

} // namespace play
