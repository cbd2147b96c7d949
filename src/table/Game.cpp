#include "Game.h"

#include "model/Play.h"

Game::Game(toolkit::Services& services, GameEvents& events) : services(services), events_(events) {}

void Game::PhaseMayHaveChanged() {
    if (model.phase == shownPhase_)
        return;
    shownPhase_ = model.phase;
    events_.PhaseChanged(shownPhase_);
}

void Game::AnnouncePhase() {
    shownPhase_ = model.phase;
    events_.PhaseChanged(shownPhase_);
}

model::Change Game::StateChange(model::What what) const {
    model::Change change;
    change.what = what;
    change.moveNumber = MoveCount();
    change.phase = model.phase;
    change.dealNumber = model.DealNumber;
    change.canUndo = model.InputEnabled() && MoveCount() > 0;
    change.canRedo = model.InputEnabled() && model::RedoableMove(model).has_value();
    return change;
}
