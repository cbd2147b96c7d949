#pragma once

#include "GameEvents.h"
#include "Karta.h"
#include "Stolik.h"
#include "model/GameController.h"
#include "model/OneBased.h"
#include "model/Table.h"

#include <QPoint>
#include <cstdint>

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

// The pointer during a drag: where it was at the previous step and where it is now.
struct DragPointer {
    QPoint LastCursor;
    QPoint CurCursor;
};

using CardControls = model::OneBased<TKarta*, model::CardCount>; // by card number
using PileControls = model::OneBased<TStolik*, model::PileCount>;

// A game on the screen: the controller that owns the game's model, the card and pile
// controls that show it, the state of the running animations, and the window's side of
// things (events). The controls follow the model through the controller's changes.
class Game {
public:
    Game(toolkit::Services& services, GameEvents& events, model::ShuffleDraws& draws);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const model::Table& model() const { return controller_.table(); }
    model::GameController& controller() { return controller_; }
    model::ShuffleDraws& draws() { return draws_; }
    toolkit::Services& services() { return services_; }

    // The controls, made once by BuildTable; from then on they show every change.
    void SetControls(const CardControls& cards, const PileControls& piles);
    const CardControls& Cards() const { return cards_; }
    const PileControls& Piles() const { return piles_; }
    DealState& deal() { return deal_; }
    CelebrationState& celebration() { return celebration_; }
    const CelebrationState& celebration() const { return celebration_; }
    DragPointer& pointer() { return pointer_; }

    TKarta& Card(int number) { return *cards_[number]; }
    TKarta& DeckCard(int i) { return *cards_[model().Deck[i]]; }
    TKarta* DragCard() const { return model().DragCard ? cards_[model().DragCard] : nullptr; }
    int MoveCount() const { return model().history.MoveCount; }
    int CompletedSets() const { return model().CompletedSets; }
    bool InputEnabled() const { return model().InputEnabled(); }

    void ShowStatus(const QString& text) { events_.ShowStatus(text); }
    toolkit::TColor TableColour() const { return events_.TableColour(); }
    void SetTableColour(toolkit::TColor colour) { events_.SetTableColour(colour); }

private:
    model::GameController controller_;
    toolkit::Services& services_;
    GameEvents& events_;
    model::ShuffleDraws& draws_;
    CardControls cards_;
    PileControls piles_;
    DealState deal_;
    CelebrationState celebration_;
    DragPointer pointer_;
    bool shown_ = false;
};
