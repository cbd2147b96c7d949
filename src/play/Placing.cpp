#include "Placing.h"

#include "Glide.h"
#include "model/Play.h"
#include "table/Game.h"
#include "table/StatusText.h"

namespace play {

namespace {

constexpr toolkit::TColor WonPileColour = 0xAAAAAA;

// Only a card with nowhere to go ends here: it returns to its place in the bottom row.
void SendHome(Game& game, TKarta& card) {
    const int i = game.model.DeckIndexOf(card.Number());
    GlideCard(game, card, card.pos(), HomePoint(i));
}

void ShowWin(Game& game) {
    for (TStolik* pile : game.Piles) {
        pile->SendToBack();
        pile->SetBrushColor(WonPileColour);
    }
    game.celebration.CelebCard = 1;
    game.celebration.CelebFrame = 0;
    game.PhaseMayHaveChanged();
}

} // namespace

void ShowPlacement(Game& game, TKarta& card, QPoint start, const model::Placement& placed) {
    if (placed.sentHome) {
        SendHome(game, card);
        return;
    }
    if (placed.recorded)
        game.ShowStatus(
            MoveText(placed.moveNumber, placed.move.Rank, placed.move.From, placed.move.To));
    TStolik& pile = *game.Piles[placed.pile];
    card.BringToFront();
    GlideCard(game, card, start, pile.FanPoint(placed.slot));
    if (placed.completed)
        pile.ShowCompleted();
    else
        pile.SetNormalLook();
    if (placed.won)
        ShowWin(game);
    game.TableChanged();
}

void TellMove(Game& game, model::What what, int card, const model::Placement& placed) {
    game.Tell(what, [&](model::Change& change) {
        change.card = card;
        change.pile = placed.pile;
        change.slot = placed.slot;
        change.move = placed.move;
        change.completed = placed.completed ? placed.pile : 0;
        change.won = placed.won;
    });
}

model::Placement PlaceCard(Game& game, TKarta& card, int target) {
    const QPoint start = card.pos();
    const model::Placement placed = model::NaStol(game.model, card.Number(), target);
    ShowPlacement(game, card, start, placed);
    return placed;
}

} // namespace play
