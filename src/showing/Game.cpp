/*
 * Connects a game's controller to its controls, so that changes of the model reach the screen.
 */
#include "Game.h"

Game::Game(toolkit::Services& services, StatusLine& status, model::ShuffleDraws& draws)
    : services_(services), status_(status), draws_(draws) {}

void Game::BuildTable(toolkit::ClientArea* client, const CardMouseHandlers& handlers) {
    ::BuildTable(controls_, client, handlers);
    // A second call must not subscribe again, or each change would be shown twice.
    if (shown_)
        return;
    shown_ = true;
    controller_.Subscribe([this](const model::Change& change) { ShowChange(scene_, change); },
                          model::GameController::Stage::Show);
}
