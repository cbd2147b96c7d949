#include "HeldCardScroll.h"

#include "../table/Game.h"

namespace play {

void KeepHeldCardUnderPointer(Game& game, const toolkit::TControl* held, QPoint shift) {
    if (!game.InputEnabled || !game.Dragging() || game.DragCard != held)
        return;
    game.DragCard->SetPosition(game.DragCard->pos() + shift);
}

} // namespace play
