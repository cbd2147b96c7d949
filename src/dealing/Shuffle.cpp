#include "Shuffle.h"

#include "../table/Game.h"
#include "../toolkit/Services.h"

namespace dealing {

void Shuffle(Game& game) {
    game.services.Randomize();
    for (int i = 1; i <= CardCount; ++i) {
        const int j = i + game.services.Random(53 - i);
        // The exchange passes through DragCard, which is left holding Deck[52].
        game.DragCard = game.Deck[i];
        game.Deck[i] = game.Deck[j];
        game.Deck[j] = game.DragCard;
        TKarta& card = *game.Deck[i];
        card.SetPosition(HomePoint(i));
        card.BringToFront();
        card.Movable = false;
        game.services.Sleep(20);
        card.Repaint();
    }
    for (TStolik* pile : game.Piles)
        pile->Count = 0;
}

} // namespace dealing
