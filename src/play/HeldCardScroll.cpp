#include "HeldCardScroll.h"

#include "table/Game.h"

namespace play {

void KeepHeldCardUnderPointer(Game& game, const toolkit::TControl* held, QPoint shift) {
    TKarta* card = game.DragCard();
    if (!game.InputEnabled() || !game.model().Dragging() || card != held)
        return;
    card->SetPosition(card->pos() + shift);
}

} // namespace play
