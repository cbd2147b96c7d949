#include "Deal.h"

#include "model/DealOrder.h"
#include "table/Game.h"
#include "table/Motion.h"

namespace dealing {

namespace {

constexpr int GlideTicks = 10;

void SetUpCard(Game& game, TKarta& card, int n) {
    DealState& deal = game.deal();
    deal.DealStart = card.pos();
    deal.DealTarget = game.Piles()[model::DealPile(n)]->FanPoint(model::DealSlot(n));
    deal.DealSteps = GlideTicks;
    card.BringToFront();
}

void GlideStep(Game& game, TKarta& card) {
    const DealState& deal = game.deal();
    card.SetPosition(StepPoint(deal.DealStart, deal.DealTarget, deal.DealStep, deal.DealSteps));
    card.Repaint();
}

void LandCard(Game& game) {
    game.deal().DealStep = -1;
    game.controller().DealNextCard();
}

} // namespace

void StartNewGame(Game& game, std::uint32_t dealNumber) {
    game.controller().Shuffle(dealNumber, game.draws());
    game.controller().StartDeal();
}

void AdvanceDeal(Game& game) {
    const int n = game.model().DealIndex;
    if (n < 1 || game.model().phase != model::Phase::Dealing)
        return;
    TKarta& card = game.DeckCard(n);
    DealState& deal = game.deal();
    if (deal.DealStep == 0)
        SetUpCard(game, card, n);
    else if (deal.DealStep <= deal.DealSteps)
        GlideStep(game, card);
    else
        LandCard(game);
    ++deal.DealStep;
}

} // namespace dealing
