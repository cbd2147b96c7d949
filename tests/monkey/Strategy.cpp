/*
 * Draws the kind of each step by weight and picks the moves that make progress. The weights follow
 * the timers and the campaign, a stretch of steps that DealWinnable opens after dealing a scripted
 * order and in which good moves dominate. GoodMove and ReturnableMove both choose from LegalMoves,
 * the first for gain and the second for a move that can be taken straight back.
 */
#include "Strategy.h"

#include "Dice.h"
#include "Hand.h"
#include "PileFacts.h"
#include "TestTable.h"

#include <array>

namespace {

// Cards of one rank on top of the pile, counted down from the top card.
int TopRun(const TStolik& pile) {
    int run = 0;
    // Ranks 5 5 9 9 from the bottom give 2; an empty pile gives 0, since the loop ends before it
    // asks for a top card.
    for (int k = pile.Count() - 1; k >= 0 && pile.Slot(k)->Rank() == pile.TopCard()->Rank(); --k)
        ++run;
    return run;
}

} // namespace

Strategy::Strategy(TestTable& table, Dice& dice, Hand& hand, Mover& mover, double steering)
    : table_(table), dice_(dice), hand_(hand), mover_(mover), steering_(steering) {}

StepKind Strategy::PickStep(long long step) {
    const TForm1& form = *table_.form;
    const bool dealing = form.Trozd.Enabled();
    const bool celebrating = form.Timer.Enabled();
    const bool campaign = step <= campaignUntil_;
    std::array<double, StepKindCount> weight{};
    // Indexed by kind, so the drawn index casts back to it; a kind given no weight here would stay
    // at 0.
    auto w = [&](StepKind kind) -> double& { return weight[static_cast<std::size_t>(kind)]; };
    w(StepKind::Press) = 10;
    w(StepKind::Move) = 10;
    w(StepKind::Release) = 10;
    w(StepKind::DoubleClick) = 3;
    w(StepKind::DragAnyCard) = 8;
    w(StepKind::GoodMove) = campaign ? 70 : 15;
    w(StepKind::MoveAndUndo) = 4;
    w(StepKind::Rozdaj) = campaign ? 0.05 : celebrating ? 3 : 1;
    w(StepKind::Cofnij) = campaign ? 1 : 4;
    w(StepKind::CofnijWhileHolding) = 1.5;
    w(StepKind::Save) = 0.7;
    w(StepKind::Restore) = campaign ? 0.05 : 0.3;
    w(StepKind::Help) = 0.3;
    w(StepKind::Colour) = 0.3;
    w(StepKind::BoxWhileHolding) = 0.4;
    w(StepKind::TickDeal) = dealing ? 30 : 0.3;
    w(StepKind::TickCelebration) = celebrating ? 15 : 0.3;
    w(StepKind::DealWinnable) = campaign ? 0 : 0.6 * steering_;
    w(StepKind::FillHistory) = campaign ? 0 : 0.15 * steering_;
    w(StepKind::Shortcut) = campaign ? 0.5 : 2;
    w(StepKind::FocusAway) = 0.5;
    return static_cast<StepKind>(dice_.Weighted(weight));
}

bool Strategy::PlayGoodMove() {
    if (!Playable(table_))
        return false;
    hand_.LetGoOfHeldCard();
    const std::optional<Move> move = GoodMove();
    return move && mover_.Drag(*move, QStringLiteral("good move"));
}

void Strategy::DealWinnable(long long step) {
    table_.ScriptShuffleTo(SetsDealtWhole());
    hand_.Command(table_.form->Rozdaj);
    if (!table_.services.script.empty()) {
        table_.services.script.clear(); // the click missed: no deal, no campaign
        return;
    }
    // Dealt at step 1000, the campaign lasts through step 1600 unless it is ended sooner.
    campaignUntil_ = step + 600;
}

// The move that gathers most cards of one rank; a pile dealt four of a rank is worth
// opening (its top card goes aside and returns to complete the set). Without a gain, now
// and then any legal move.
std::optional<Move> Strategy::GoodMove() {
    Game& game = table_.game();
    const std::vector<Move> moves = LegalMoves(table_);
    if (moves.empty())
        return std::nullopt;
    double best = -1e9;
    std::vector<Move> bestMoves;
    for (const Move& m : moves) {
        const TStolik& from = *game.Piles()[m.from];
        const TStolik& to = *game.Piles()[m.to];
        // The run the card joins, itself included, less the run it leaves: a lone 9 onto two 9s
        // gains 1 + 2 - 1 = 2, while one of a pair of 9s onto a single 9 gains 1 + 1 - 2 = 0.
        double gain = (to.Count() == 0 ? 1 : 1 + TopRun(to)) - TopRun(from);
        if (to.Count() == 0 && FourOfOneRank(from))
            gain = 0.5;
        else if (to.Count() == 0 && TopRun(from) == 1 && from.Count() > 1)
            gain = 0.1;
        if (gain > best) {
            best = gain;
            bestMoves.clear();
        }
        if (gain == best)
            bestMoves.push_back(m);
    }
    // No move gains: about three times in ten some legal move is played all the same, otherwise
    // none.
    if (best <= 0) {
        if (!dice_.Chance(0.3))
            return std::nullopt;
        return moves[dice_.Index(moves.size())];
    }
    return bestMoves[dice_.Index(bestMoves.size())];
}

std::optional<Move> Strategy::ReturnableMove() {
    Game& game = table_.game();
    for (const Move& m : LegalMoves(table_)) {
        const TStolik& from = *game.Piles()[m.from];
        const TStolik& to = *game.Piles()[m.to];
        const TKarta& card = *from.TopCard();
        // After the move the source is empty or shows the same rank again, so the card may go
        // back.
        const bool mayReturn =
            from.Count() == 1 || from.Slot(from.Count() - 2)->Rank() == card.Rank();
        // The fourth card of a rank would complete a set on the target.
        const bool completesThere = to.Count() == 3 && TopRun(to) == 3;
        if (mayReturn && !FourOfOneRank(from) && !completesThere)
            return m;
    }
    return std::nullopt;
}
