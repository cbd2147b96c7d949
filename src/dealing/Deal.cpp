/*
 * Runs the animated deal as a small state machine stepped by a timer: DealStep chooses between
 * setting a card up, gliding it and landing it. The glide moves only the card on the screen; the
 * model changes once per card, when the landing calls DealNextCard. The model must already be in
 * its Dealing phase, which StartNewGame brings about, or a tick does nothing.
 */
#include "Deal.h"

#include "DealState.h"
#include "model/DealOrder.h"
#include "model/GameController.h"
#include "table/Motion.h"
#include "table/TableControls.h"

namespace dealing {

namespace {

constexpr int GlideTicks = 10;

void SetUpCard(const TableControls& table, DealState& deal, TKarta& card, int n) {
    deal.DealStart = card.pos();
    deal.DealTarget = table.Piles()[model::DealPile(n)]->FanPoint(model::DealSlot(n));
    deal.DealSteps = GlideTicks;
    card.BringToFront();
}

void GlideStep(const DealState& deal, TKarta& card) {
    card.SetPosition(StepPoint(deal.DealStart, deal.DealTarget, deal.DealStep, deal.DealSteps));
    card.Repaint();
}

void LandCard(model::GameController& controller, DealState& deal) {
    // The increment that ends the tick turns -1 into 0, so the next tick sets up the following
    // card.
    deal.DealStep = -1;
    controller.DealNextCard();
}

} // namespace

void StartNewGame(model::GameController& controller, model::ShuffleDraws& draws,
                  std::uint32_t dealNumber) {
    controller.Shuffle(dealNumber, draws);
    controller.StartDeal();
}

void AdvanceDeal(model::GameController& controller, const TableControls& table, DealState& deal) {
    const int n = table.model().DealIndex;
    if (n < 1 || table.model().phase != model::Phase::Dealing)
        return;
    TKarta& card = table.DeckCard(n);
    if (deal.DealStep == 0)
        SetUpCard(table, deal, card, n);
    else if (deal.DealStep <= deal.DealSteps)
        GlideStep(deal, card);
    else
        LandCard(controller, deal);
    ++deal.DealStep;
}

} // namespace dealing
