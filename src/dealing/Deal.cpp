#include "Deal.h"

#include "Shuffle.h"
#include "model/Dealing.h"
#include "table/Game.h"
#include "table/Motion.h"
#include "table/StatusText.h"

namespace dealing {

namespace {

constexpr int GlideTicks = 10;

void SetUpCard(Game& game, TKarta& card, int n) {
    DealState& deal = game.deal;
    deal.DealStart = card.pos();
    deal.DealTarget = game.Piles[model::DealPile(n)]->FanPoint(model::DealSlot(n));
    deal.DealSteps = GlideTicks;
    card.BringToFront();
}

void GlideStep(Game& game, TKarta& card) {
    const DealState& deal = game.deal;
    card.SetPosition(StepPoint(deal.DealStart, deal.DealTarget, deal.DealStep, deal.DealSteps));
    card.Repaint();
}

void LandCard(Game& game) {
    game.deal.DealStep = -1;
    const model::DealtCard dealt = model::LandDealtCard(game.model);
    game.Piles[dealt.pile]->SetNormalLook();
    game.Tell(dealt.last ? model::What::DealFinished : model::What::CardDealt,
              [&](model::Change& change) {
                  change.card = dealt.card;
                  change.pile = dealt.pile;
                  change.slot = dealt.slot;
              });
    if (dealt.last) {
        game.PhaseMayHaveChanged();
        game.TableChanged();
    }
}

} // namespace

void StartNewGame(Game& game, std::uint32_t dealNumber) {
    model::BeginShuffle(game.model, dealNumber);
    game.PhaseMayHaveChanged();
    game.Tell(model::What::ShuffleBegun);
    Shuffle(game, dealNumber);
    model::StartDeal(game.model);
    game.deal.DealStep = 0;
    game.PhaseMayHaveChanged();
    for (int p = model::DealtPiles + 1; p <= PileCount; ++p)
        game.Piles[p]->SetNormalLook();
    game.ShowStatus(DealText);
    game.Tell(model::What::DealBegun);
}

void AdvanceDeal(Game& game) {
    const int n = game.model.DealIndex;
    if (n < 1)
        return;
    TKarta& card = game.DeckCard(n);
    DealState& deal = game.deal;
    if (deal.DealStep == 0)
        SetUpCard(game, card, n);
    else if (deal.DealStep <= deal.DealSteps)
        GlideStep(game, card);
    else
        LandCard(game);
    ++deal.DealStep;
}

} // namespace dealing
