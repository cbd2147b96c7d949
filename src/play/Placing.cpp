#include "Placing.h"

#include "Glide.h"
#include "table/Game.h"

namespace play {

namespace {

constexpr toolkit::TColor WonPileColour = 0xAAAAAA;

void ShowWin(Game& game) {
    for (TStolik* pile : game.Piles()) {
        pile->SendToBack();
        pile->SetBrushColor(WonPileColour);
    }
    game.celebration().CelebCard = 1;
    game.celebration().CelebFrame = 0;
}

void GlideInto(Game& game, TKarta& card, TStolik& pile, int slot, bool completed) {
    card.BringToFront();
    GlideCard(game, card, card.pos(), pile.FanPoint(slot));
    if (completed)
        pile.ShowCompleted();
    else
        pile.SetNormalLook();
}

int SlotOf(const model::Pile& pile, int card) {
    for (int k = 0; k < pile.Count; ++k)
        if (pile.Slot[static_cast<std::size_t>(k)] == card)
            return k;
    return 0;
}

// In the order of the pack from Deck[52] down, as a deal lays them out.
void GlideEachCardInPlace(Game& game) {
    const model::Table& table = game.model();
    for (int n = CardCount; n >= 1; --n) {
        TKarta& card = game.DeckCard(n);
        const int p = card.PileNo();
        if (p == 0)
            continue;
        GlideInto(game, card, *game.Piles()[p], SlotOf(table.Piles[p], card.Number()), false);
        card.Repaint();
    }
}

// Pile by pile, bottom card first, so each card lies over the one below it.
void PutEachCardInPlace(Game& game) {
    const model::Table& table = game.model();
    for (int p = 1; p <= PileCount; ++p) {
        TStolik& pile = *game.Piles()[p];
        for (int k = 0; k < table.Piles[p].Count; ++k) {
            TKarta& card = game.Card(table.Piles[p].Slot[static_cast<std::size_t>(k)]);
            card.BringToFront();
            card.SetPosition(pile.FanPoint(k));
        }
    }
}

} // namespace

void SendHome(Game& game, TKarta& card) {
    const int i = game.model().DeckIndexOf(card.Number());
    GlideCard(game, card, card.pos(), HomePoint(i));
}

void ShowLanding(Game& game, TKarta& card, const model::Change& change) {
    GlideInto(game, card, *game.Piles()[change.pile], change.slot, change.completed == change.pile);
    if (change.won)
        ShowWin(game);
}

void ShowRestored(Game& game, bool atOnce) {
    const model::Table& table = game.model();
    for (TStolik* pile : game.Piles())
        pile->SetNormalLook();
    if (atOnce)
        PutEachCardInPlace(game);
    else
        GlideEachCardInPlace(game);
    for (int p = 1; p <= PileCount; ++p)
        if (table.Piles[p].Completed)
            game.Piles()[p]->ShowCompleted();
    if (table.phase == model::Phase::Won)
        ShowWin(game);
}

} // namespace play
