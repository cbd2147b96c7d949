#include "TableBuilder.h"

#include "../toolkit/BitmapResource.h"
#include "Game.h"
#include "Names.h"

namespace {

TKarta* MakeCard(Game& game, QWidget* client, int i, const CardMouseHandlers& handlers) {
    const int suit = (i - 1) / 13 + 1;
    const int rank = (i - 1) % 13 + 1;
    auto* card = new TKarta(game, client);
    card->Tag = i;
    card->Suit = static_cast<std::uint8_t>(suit);
    card->Rank = static_cast<std::uint8_t>(rank);
    card->PileNo = 0;
    const toolkit::BitmapResource bitmap =
        toolkit::LoadBitmapResource(PictureName(suit, rank), QSize(CardWidth, CardHeight));
    card->SetPicture(bitmap.picture, bitmap.doubleSize);
    card->SetBounds(HomePoint(i).x(), HomePoint(i).y(), CardWidth, CardHeight);
    card->OnMouseDown = handlers.down;
    card->OnMouseMove = handlers.move;
    card->OnMouseUp = handlers.up;
    card->show();
    return card;
}

TStolik* MakePile(QWidget* client, int p) {
    auto* pile = new TStolik(client);
    const QPoint origin = PileOrigin(p);
    pile->SetBounds(origin.x(), origin.y(), PileWidth, PileHeight);
    pile->SetPenColor(toolkit::clWhite);
    pile->SetBrushStyle(toolkit::BrushStyle::DiagCross);
    pile->Count = 0;
    pile->show();
    return pile;
}

} // namespace

void BuildTable(Game& game, QWidget* client, const CardMouseHandlers& handlers) {
    game.CelebCard = 1;
    game.InputEnabled = false;
    for (int i = 1; i <= CardCount; ++i)
        game.Deck[i] = MakeCard(game, client, i, handlers);
    for (int p = 1; p <= PileCount; ++p)
        game.Piles[p] = MakePile(client, p);
}
