#pragma once

#include "GameEvents.h"
#include "Karta.h"
#include "Stolik.h"
#include "model/OneBased.h"
#include "model/Table.h"

#include <QPoint>
#include <cstdint>

namespace dealing {
class DealDraws;
}
namespace toolkit {
class Services;
}

// Progress of the animated deal: the current card's tick and its glide.
struct DealState {
    std::int32_t DealStep = 0; // 0 set-up, 1..DealSteps glide, DealSteps + 1 landing
    std::int32_t DealSteps = 0;
    QPoint DealStart;
    QPoint DealTarget;
};

// Progress of the win celebration: the card being thrown home and its flight.
struct CelebrationState {
    std::int32_t CelebCard = 0;    // Deck index of the card in flight
    std::int32_t CelebFrame = 0;   // frame of its flight, 0 = about to start a new one
    std::int32_t FlightLength = 0; // frames of the whole flight, at least 1
    QPoint CelebStart;
    QPoint CelebTarget;
};

// A game on the screen: the model of the game, the card and pile controls that show it,
// the state of the running animations, and the window's side of things (events).
class Game {
public:
    Game(toolkit::Services& services, GameEvents& events);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    model::Table model;
    model::OneBased<TKarta*, model::CardCount> Cards; // by card number
    model::OneBased<TStolik*, model::PileCount> Piles;
    DealState deal;
    CelebrationState celebration;
    QPoint LastCursor; // pointer at the previous drag step
    QPoint CurCursor;  // pointer at the current drag step

    toolkit::Services& services;
    dealing::DealDraws* dealDraws = nullptr; // where the shuffle draws from

    TKarta& Card(int number) { return *Cards[number]; }
    TKarta& DeckCard(int i) { return *Cards[model.Deck[i]]; }
    TKarta* DragCard() const { return model.DragCard ? Cards[model.DragCard] : nullptr; }
    int MoveCount() const { return model.history.MoveCount; }
    int CompletedSets() const { return model.CompletedSets; }
    bool InputEnabled() const { return model.InputEnabled(); }

    void ShowStatus(const QString& text) { events_.ShowStatus(text); }
    void TableChanged() { events_.TableChanged(); }
    // Tells the window what changed: a Change of kind `what` with the state after it, and
    // whatever `fill` adds.
    template <typename Fill> void Tell(model::What what, Fill fill) {
        model::Change change = StateChange(what);
        fill(change);
        events_.Changed(change);
    }
    void Tell(model::What what) {
        Tell(what, [](model::Change&) {});
    }
    toolkit::TColor TableColour() const { return events_.TableColour(); }
    void SetTableColour(toolkit::TColor colour) { events_.SetTableColour(colour); }
    // Tells the window when the model has moved to another phase.
    void PhaseMayHaveChanged();
    // Tells the window the phase, changed or not, so that it stops whatever the phase does
    // not run (the hidden celebration command runs its timer in any phase).
    void AnnouncePhase();
    model::Change StateChange(model::What what) const;

private:
    GameEvents& events_;
    model::Phase shownPhase_ = model::Phase::BeforeFirstDeal;
};
