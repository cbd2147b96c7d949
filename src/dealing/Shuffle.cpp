#include "Shuffle.h"

#include "DealDraws.h"

#include "model/Dealing.h"
#include "table/Game.h"
#include "toolkit/Services.h"

namespace dealing {

void Shuffle(Game& game, std::uint32_t dealNumber) {
    DealDraws& draws = *game.dealDraws;
    draws.Seed(dealNumber);
    for (int i = 1; i <= CardCount; ++i) {
        const int j = i + draws.Draw(CardCount + 1 - i);
        model::ExchangeForShuffle(game.model, i, j);
        TKarta& card = game.DeckCard(i);
        card.SetPosition(HomePoint(i));
        card.BringToFront();
        game.services.Sleep(20);
        card.Repaint();
    }
}

} // namespace dealing
