#include "Pickup.h"

#include "../table/Game.h"
#include "../toolkit/Services.h"

namespace play {

void TakeTopCard(Game& game, int pile) {
    if (pile < 1 || pile > PileCount || game.Piles[pile]->Count == 0)
        return;
    TStolik& source = *game.Piles[pile];
    --source.Count;
    game.DragCard = source.Slot[source.Count];
    source.Slot[source.Count] = nullptr;
    game.SourcePile = static_cast<std::uint8_t>(pile);
    game.DragCard->PileNo = 0;
    if (source.Count > 0)
        source.Slot[source.Count - 1]->Movable = true;
    game.LastCursor = game.services.CursorPos();
    game.DragCard->BringToFront();
}

} // namespace play
