/*
 * Lists the moves open to the top cards and plays one by dragging it on the window. Whether a game
 * is in play is a separate question that LegalMoves does not ask. Drag expects a legal move, since
 * it reports a card that fails to land as a fault.
 */
#include "Moves.h"

#include "Hand.h"
#include "PileFacts.h"
#include "Referee.h"
#include "TestTable.h"
#include "model/Rules.h"

bool Playable(TestTable& table) {
    const TForm1& form = *table.form;
    return table.game().InputEnabled() && !form.Trozd.Enabled() && !form.Timer.Enabled();
}

namespace {

// By the game's own rule, over what the piles show.
bool MayPlace(const TStolik& pile, const TKarta& card) {
    // An empty pile has no top card, so rank 0 is passed with its count of 0.
    const TKarta* top = pile.TopCard();
    return model::MayPlace(pile.Count(), top ? top->Rank() : 0, card.Rank());
}

} // namespace

std::vector<Move> LegalMoves(TestTable& table) {
    Game& game = table.game();
    std::vector<Move> moves;
    for (int a = 1; a <= PileCount; ++a) {
        const TStolik& from = *game.Piles()[a];
        const TKarta* card = from.TopCard();
        if (!card || !card->Movable() || IsBlue(from))
            continue;
        for (int b = 1; b <= PileCount; ++b)
            if (b != a && MayPlace(*game.Piles()[b], *card))
                moves.push_back({a, b});
    }
    return moves;
}

Mover::Mover(TestTable& table, Hand& hand, Referee& referee)
    : table_(table), hand_(hand), referee_(referee) {}

bool Mover::Drag(Move move, const QString& what) {
    // Taken before the drag, so that the very same card is looked for afterwards; the source pile
    // must not be empty.
    TKarta* card = table_.pile(move.from).TopCard();
    hand_.DragTop(move.from, move.to);
    if (table_.pile(move.to).TopCard() == card && card->PileNo() == move.to)
        return true;
    referee_.Fail(QStringLiteral("%1 of card %2 from pile %3 to pile %4 did not land (it lies on "
                                 "pile %5)")
                      .arg(what)
                      .arg(card->Number())
                      .arg(move.from)
                      .arg(move.to)
                      .arg(card->PileNo()));
    return false;
}
