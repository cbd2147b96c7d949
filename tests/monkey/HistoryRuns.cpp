#include "HistoryRuns.h"

#include "Dice.h"
#include "Hand.h"
#include "MonkeyCounters.h"
#include "Referee.h"
#include "Strategy.h"
#include "TestTable.h"

HistoryRuns::HistoryRuns(TestTable& table, Dice& dice, Hand& hand, Mover& mover, Strategy& strategy,
                         Referee& referee, MonkeyCounters& counters)
    : table_(table), dice_(dice), hand_(hand), mover_(mover), strategy_(strategy),
      referee_(referee), counters_(counters) {}

void HistoryRuns::MoveAndUndo() {
    if (!Playable(table_))
        return;
    hand_.LetGoOfHeldCard();
    Game& game = table_.game();
    const std::vector<Move> moves = LegalMoves(table_);
    if (moves.empty())
        return;
    const Move move = moves[dice_.Index(moves.size())];
    const Layout before = Snapshot(game.model());
    const int countBefore = game.MoveCount();
    if (!mover_.Drag(move, QStringLiteral("move")))
        return;
    if (table_.form->Timer.Enabled())
        return; // the move won the game: nothing to take back
    referee_.Check(QStringLiteral("the move"));
    const Layout after = Snapshot(game.model());
    Undo();
    ++counters_.undoChecks;
    CompareLayout(before, QStringLiteral("undo of %1 -> %2").arg(move.from).arg(move.to));
    // Undo and redo alternated at random, each checked against the table it must give.
    // A return that completed a dealt set locked it: then nothing is redone.
    while (referee_.Clean() && dice_.Chance(0.5)) {
        const int countUndone = game.MoveCount();
        Redo();
        referee_.Check(QStringLiteral("redo"));
        ++counters_.redoChecks;
        if (game.MoveCount() == countUndone) {
            CompareLayout(before,
                          QStringLiteral("refused redo of %1 -> %2").arg(move.from).arg(move.to));
            if (!table_.model().Piles[move.from].Completed)
                referee_.Fail(QStringLiteral("redo of %1 -> %2 refused on an open pile")
                                  .arg(move.from)
                                  .arg(move.to));
            break;
        }
        CompareLayout(after, QStringLiteral("redo of %1 -> %2").arg(move.from).arg(move.to));
        Undo();
        referee_.Check(QStringLiteral("undo after redo"));
        CompareLayout(before,
                      QStringLiteral("undo after redo of %1 -> %2").arg(move.from).arg(move.to));
    }
    const int expectedCount = countBefore < model::MoveLimit ? countBefore : model::MoveLimit - 1;
    if (game.MoveCount() != expectedCount)
        referee_.Fail(QStringLiteral("MoveCount %1 after a move and its undo, %2 expected")
                          .arg(game.MoveCount())
                          .arg(expectedCount));
}

void HistoryRuns::FillHistory() {
    if (!Playable(table_))
        return;
    hand_.LetGoOfHeldCard();
    const std::optional<Move> pair = ToAndFro();
    if (!pair)
        return;
    std::deque<Layout> before;
    if (PlayToAndFro(*pair, before))
        TakeBack(before);
}

// A card that can go to and fro between two piles without completing a set on either:
// one that may return onto the card beneath it, or one moved between two empty piles
// after it has been moved aside onto the first of them.
std::optional<Move> HistoryRuns::ToAndFro() {
    if (const std::optional<Move> move = strategy_.ReturnableMove())
        return move;
    std::vector<int> empty;
    for (int p = 1; p <= PileCount; ++p)
        if (table_.model().Piles[p].Count == 0)
            empty.push_back(p);
    if (empty.size() < 2)
        return std::nullopt;
    for (const Move& m : LegalMoves(table_))
        if (m.to == empty[0] && m.from != empty[1]) {
            if (!mover_.Drag(m, QStringLiteral("move aside")))
                return std::nullopt;
            referee_.Check(QStringLiteral("move aside"));
            return Move{empty[0], empty[1]};
        }
    return std::nullopt;
}

// Moves the card to and fro until the history is full and some moves past that, keeping
// the table as it was before each move. False when a rule broke.
bool HistoryRuns::PlayToAndFro(Move pair, std::deque<Layout>& before) {
    Game& game = table_.game();
    const int moves = model::MoveLimit - game.MoveCount() + dice_.Uniform(1, 15);
    for (int i = 0; i < moves; ++i) {
        const Move move = i % 2 == 0 ? pair : Move{pair.to, pair.from};
        before.push_back(Snapshot(game.model()));
        const bool wasFull = game.MoveCount() == model::MoveLimit;
        if (!mover_.Drag(move, QStringLiteral("fill move %1").arg(i + 1)))
            return false;
        counters_.movesOnFullHistory += wasFull;
        referee_.Check(QStringLiteral("fill move %1").arg(i + 1));
        if (!referee_.Clean())
            return false;
    }
    return true;
}

// Takes moves back one by one, now and then more than the history holds, each time
// comparing the table with how it was before that move.
void HistoryRuns::TakeBack(const std::deque<Layout>& before) {
    Game& game = table_.game();
    const StepContext& context = referee_.Context();
    const int undos = dice_.Chance(0.3) ? model::MoveLimit + 2 : dice_.Uniform(1, 8);
    for (int j = 1; j <= undos; ++j) {
        const int countBefore = game.MoveCount();
        Undo();
        if (countBefore == 0) {
            if (game.MoveCount() != 0)
                referee_.Record(QStringLiteral("seed %1 step %2: undo with an empty history "
                                               "left MoveCount %3")
                                    .arg(context.seed)
                                    .arg(context.step)
                                    .arg(game.MoveCount()));
            continue;
        }
        if (static_cast<std::size_t>(j) <= before.size()) {
            ++counters_.undoChecks;
            CompareLayout(before[before.size() - static_cast<std::size_t>(j)],
                          QStringLiteral("undo %1 of a full history").arg(j));
        }
        if (game.MoveCount() != countBefore - 1)
            referee_.Record(QStringLiteral("seed %1 step %2: undo %3 took MoveCount from %4 to %5")
                                .arg(context.seed)
                                .arg(context.step)
                                .arg(j)
                                .arg(countBefore)
                                .arg(game.MoveCount()));
        referee_.Check(QStringLiteral("undo %1").arg(j));
        if (!referee_.Clean())
            return;
    }
}

void HistoryRuns::Undo() {
    hand_.Command(table_.form->Button3);
}

void HistoryRuns::Redo() {
    table_.form->RedoClick();
}

void HistoryRuns::CompareLayout(const Layout& expected, const QString& what) {
    const Layout now = Snapshot(table_.model());
    for (int p = 1; p <= PileCount; ++p) {
        const auto& want = expected[static_cast<std::size_t>(p)];
        const auto& got = now[static_cast<std::size_t>(p)];
        if (want != got)
            referee_.Fail(QStringLiteral("after %1 pile %2 holds %3, not %4")
                              .arg(what)
                              .arg(p)
                              .arg(Describe(got), Describe(want)));
    }
}
