/*
 * Creates the card controls, then the pile controls, all as children of `client`, and hands both
 * sets to TableControls in one go at the end. Cards get their picture, place and mouse handlers
 * here; piles get only a place and a look.
 */
#include "TableBuilder.h"

#include "Names.h"
#include "TableControls.h"
#include "toolkit/BitmapResource.h"

namespace {

TKarta* MakeCard(const model::Table& model, toolkit::ClientArea* client, int i,
                 const CardMouseHandlers& handlers) {
    auto* card = new TKarta(model, i, client);
    // The picture is looked up by suit and rank, which the card derives from its number, so the
    // model needs no deal yet.
    const toolkit::BitmapResource bitmap = toolkit::LoadBitmapResource(
        PictureName(card->Suit(), card->Rank()), QSize(CardWidth, CardHeight));
    card->SetPicture(bitmap.picture, bitmap.doubleSize);
    card->SetBounds(HomePoint(i).x(), HomePoint(i).y(), CardWidth, CardHeight);
    card->OnMouseDown = handlers.down;
    card->OnMouseMove = handlers.move;
    card->OnMouseUp = handlers.up;
    return card;
}

TStolik* MakePile(const TableControls& table, toolkit::ClientArea* client, int p) {
    // The pile keeps a reference to the table's own card array, which is still unfilled here; Set
    // later fills that same array in place, so `table` must outlive the piles.
    auto* pile = new TStolik(table.model(), table.Cards(), p, client);
    const QPoint origin = PileOrigin(p);
    pile->SetBounds(origin.x(), origin.y(), PileWidth, PileHeight);
    pile->SetPenColor(toolkit::clWhite);
    pile->SetBrushStyle(toolkit::BrushStyle::DiagCross);
    return pile;
}

} // namespace

void BuildTable(TableControls& table, toolkit::ClientArea* client,
                const CardMouseHandlers& handlers) {
    CardControls cards;
    for (int i = 1; i <= CardCount; ++i)
        cards[i] = MakeCard(table.model(), client, i, handlers);
    PileControls piles;
    for (int p = 1; p <= PileCount; ++p)
        piles[p] = MakePile(table, client, p);
    table.Set(cards, piles);
}
