#include "Shuffle.h"

#include "model/Dealing.h"
#include "table/Game.h"
#include "toolkit/Services.h"

namespace dealing {

void Shuffle(Game& game) {
    game.services.Randomize();
    for (int i = 1; i <= CardCount; ++i) {
        const int j = i + game.services.Random(CardCount + 1 - i);
        model::ExchangeForShuffle(game.model, i, j);
        TKarta& card = game.DeckCard(i);
        card.SetPosition(HomePoint(i));
        card.BringToFront();
        game.services.Sleep(20);
        card.Repaint();
    }
}

} // namespace dealing
