#include "Deal.h"

#include "../table/Game.h"
#include "../table/StatusText.h"
#include "../toolkit/Button.h"
#include "../toolkit/Timer.h"
#include "Shuffle.h"

namespace dealing {

namespace {

void ClearPile(TStolik& pile) {
    pile.Count = 0;
    pile.SetNormalLook();
    pile.Slot = {};
}

void SetUpCard(Game& game, TKarta& card, int p, int k) {
    DealState& deal = game.deal;
    deal.DealStart = card.pos();
    deal.DealTarget = game.Piles[p]->FanPoint(k);
    deal.DealSteps = 10;
    card.BringToFront();
}

void GlideStep(Game& game, TKarta& card) {
    const DealState& deal = game.deal;
    const QPoint span = deal.DealTarget - deal.DealStart;
    card.SetPosition({span.x() * deal.DealStep / deal.DealSteps + deal.DealStart.x(),
                      span.y() * deal.DealStep / deal.DealSteps + deal.DealStart.y()});
    card.Repaint();
}

void LandCard(Game& game, TKarta& card, int p, int k) {
    TStolik& pile = *game.Piles[p];
    game.deal.DealStep = -1;
    pile.Slot[k] = &card;
    card.Movable = k == 3;
    card.PileNo = static_cast<std::uint8_t>(p);
    // From its first landing on, a pile reads full; nothing looks before the deal ends.
    pile.Count = 4;
    pile.SetNormalLook();
    if (--game.deal.DealIndex == 0) {
        game.form.Trozd->SetEnabled(false);
        game.InputEnabled = true;
    }
}

} // namespace

void RozdajClick(Game& game) {
    game.InputEnabled = false;
    Shuffle(game);
    game.CompletedSets = 0;
    game.MoveCount = 0;
    game.form.Button3->setEnabled(true);
    game.form.Timer->SetEnabled(false);
    game.deal.DealIndex = 52;
    game.deal.DealStep = 0;
    game.form.Trozd->SetEnabled(true);
    ClearPile(*game.Piles[14]);
    ClearPile(*game.Piles[15]);
    game.MoveCount = 0;
    game.ShowStatus(DealText);
}

void TrozdTimer(Game& game) {
    DealState& deal = game.deal;
    if (deal.DealIndex < 1)
        return;
    const int n = deal.DealIndex;
    const int p = DealPile(n);
    const int k = DealSlot(n);
    TKarta& card = *game.Deck[n];
    if (deal.DealStep == 0)
        SetUpCard(game, card, p, k);
    else if (deal.DealStep <= deal.DealSteps)
        GlideStep(game, card);
    else
        LandCard(game, card, p, k);
    ++deal.DealStep;
}

} // namespace dealing
