#include "Placing.h"

#include "../table/Game.h"
#include "../table/StatusText.h"
#include "../toolkit/Button.h"
#include "../toolkit/Services.h"
#include "../toolkit/Timer.h"
#include "Glide.h"
#include "Rules.h"

namespace play {

namespace {

constexpr toolkit::TColor WonPileColour = 0xAAAAAA;

bool HasRoom(Game& game, int pile) {
    return pile >= 1 && pile <= PileCount && game.Piles[pile]->Count < 4;
}

// Only a card with nowhere to go ends here: it returns to its place in the bottom row,
// locked, rather than overfill a pile.
void SendHome(Game& game, TKarta& card) {
    card.Movable = false;
    card.PileNo = 0;
    for (int i = 1; i <= CardCount; ++i)
        if (game.Deck[i] == &card)
            GlideCard(game, card, card.pos(), HomePoint(i));
}

void Land(TKarta& card, TStolik& pile, int target) {
    const int k = pile.Count;
    pile.Slot[k] = &card;
    card.Movable = true;
    card.PileNo = static_cast<std::uint8_t>(target);
    card.BringToFront();
    if (k > 0)
        pile.Slot[k - 1]->Movable = false;
    pile.Count = static_cast<std::uint8_t>(k + 1);
}

// A completed pile is locked and flashes solid blue, then settles as a blue hatch in
// front of its cards; the blue brush is how undo recognises it.
void SettleLook(Game& game, TStolik& pile) {
    if (IsCompletedSet(pile)) {
        pile.Slot[3]->Movable = false;
        ++game.CompletedSets;
        pile.SetPenColor(toolkit::clBlue);
        pile.SetBrushStyle(toolkit::BrushStyle::Solid);
        pile.SetBrushColor(toolkit::clBlue);
        pile.BringToFront();
        pile.Repaint();
    } else {
        pile.SetBrushColor(toolkit::clWhite);
    }
    pile.SetPenColor(toolkit::clWhite);
    pile.SetBrushStyle(toolkit::BrushStyle::DiagCross);
}

void EndGameIfWon(Game& game) {
    if (game.CompletedSets != 13)
        return;
    game.InputEnabled = false;
    for (int p = 1; p <= PileCount; ++p) {
        game.Piles[p]->SendToBack();
        game.Piles[p]->SetBrushColor(WonPileColour);
    }
    game.CelebCard = 1;
    game.CelebFrame = 0;
    game.form.Timer->SetEnabled(true);
    game.form.Button3->setEnabled(false);
}

} // namespace

void PlaceCard(Game& game, TKarta& card, int target) {
    const QPoint start = card.pos();
    const TMoveRecord move{game.SourcePile, target, card.Rank};
    if (game.Piles[target]->Count >= 4)
        target = game.SourcePile;
    if (!HasRoom(game, target)) {
        SendHome(game, card);
        return;
    }
    if (game.SourcePile != target) {
        game.RecordMove(move);
        game.ShowStatus(MoveText(game.MoveCount, card.Rank, move.From, move.To));
    }
    TStolik& pile = *game.Piles[target];
    const QPoint destination = pile.FanPoint(pile.Count);
    Land(card, pile, target);
    GlideCard(game, card, start, destination);
    SettleLook(game, pile);
    EndGameIfWon(game);
}

} // namespace play
