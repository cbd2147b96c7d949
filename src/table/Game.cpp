#include "Game.h"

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
