/*
 * Holds the controls of the screen and subscribes to the controller only once, so a second
 * SetControls swaps them without showing each change twice.
 */
#include "Game.h"

#include "TableView.h"

Game::Game(toolkit::Services& services, GameEvents& events, model::ShuffleDraws& draws)
    : services_(services), events_(events), draws_(draws) {}

void Game::SetControls(const CardControls& cards, const PileControls& piles) {
    cards_ = cards;
    piles_ = piles;
    if (shown_)
        return;
    shown_ = true;
    controller_.Subscribe([this](const model::Change& change) { ShowChange(*this, change); });
}
