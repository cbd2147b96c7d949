/*
 * Copies a model into the game and places its cards to match, first those still in the deck, then
 * pile by pile. The status and TableChanged come last, when model and cards agree.
 */
#include "WholeTable.h"

#include "table/Game.h"
#include "table/Geometry.h"
#include "table/StatusText.h"

void LayOutWholeTable(Game& game, const model::Table& table) {
    game.model = table;
    for (int i = model::CardCount; i >= 1; --i)
        if (game.model.Cards[game.model.Deck[i]].PileNo == 0)
            game.DeckCard(i).SetPosition(HomePoint(i));
    for (int p = 1; p <= model::PileCount; ++p) {
        TStolik& pile = *game.Piles[p];
        const model::Pile& cards = game.model.Piles[p];
        for (int k = 0; k < cards.Count; ++k) {
            TKarta& card = game.Card(cards.Slot[static_cast<std::size_t>(k)]);
            card.SetPosition(pile.FanPoint(k));
            // Slots run from the bottom up, so raising each card in turn leaves the last one on
            // top.
            card.BringToFront();
        }
        if (cards.Completed)
            pile.ShowCompleted();
        else
            pile.SetNormalLook();
    }
    game.AnnouncePhase();
    const model::TMoveRecord* last = game.model.history.Last();
    game.ShowStatus(last ? MoveText(game.MoveCount(), last->Rank, last->From, last->To) : DealText);
    game.TableChanged();
}
