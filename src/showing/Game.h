#pragma once

#include "TableView.h"
#include "celebration/CelebrationState.h"
#include "dealing/DealState.h"
#include "model/GameController.h"
#include "model/Table.h"
#include "play/DragPointer.h"
#include "table/StatusLine.h"
#include "table/TableBuilder.h"
#include "table/TableControls.h"

namespace toolkit {
class Services;
}

// A game on the screen: the controller that owns the game's model, the card and pile
// controls that show it, the state of the running animations, the services they pause on
// and the status line. The controls follow the model through the controller's changes.
class Game {
public:
    Game(toolkit::Services& services, StatusLine& status, model::ShuffleDraws& draws);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const model::Table& model() const { return controller_.table(); }
    model::GameController& controller() { return controller_; }
    model::ShuffleDraws& draws() { return draws_; }
    toolkit::Services& services() { return services_; }
    StatusLine& status() { return status_; }

    // Lays the controls out on `client`, once; from then on they show every change.
    void BuildTable(toolkit::ClientArea* client, const CardMouseHandlers& handlers);
    const TableControls& controls() const { return controls_; }
    const CardControls& Cards() const { return controls_.Cards(); }
    const PileControls& Piles() const { return controls_.Piles(); }
    DealState& deal() { return deal_; }
    CelebrationState& celebration() { return celebration_; }
    const CelebrationState& celebration() const { return celebration_; }
    DragPointer& pointer() { return pointer_; }

    TKarta& Card(int number) { return controls_.Card(number); }
    TKarta& DeckCard(int i) { return controls_.DeckCard(i); }
    TKarta* DragCard() const { return controls_.DragCard(); }
    int MoveCount() const { return model().history.MoveCount; }
    int CompletedSets() const { return model().CompletedSets; }
    bool InputEnabled() const { return model().InputEnabled(); }

private:
    model::GameController controller_;
    toolkit::Services& services_;
    StatusLine& status_;
    model::ShuffleDraws& draws_;
    TableControls controls_{controller_.table()};
    DealState deal_;
    CelebrationState celebration_;
    DragPointer pointer_;
    TableScene scene_{controls_, services_, status_, deal_, pointer_, celebration_};
    bool shown_ = false;
};
