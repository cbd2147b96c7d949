#include "Assistant.h"

#include "showing/Game.h"

Assistant::Assistant(Game& game, QLabel* verdict, QLabel* note, QWidget* client,
                     toolkit::Services& services, std::function<void()> undo)
    : verdict_(game.model(), verdict, note, services), wins_(game.model()),
      hint_(game, client, wins_, verdict_, services),
      wayBack_(game.model(), verdict_, std::move(undo)),
      demo_(game, wins_, verdict_, services, [this] { verdict_.TableChanged(); }) {}
