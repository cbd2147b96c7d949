/*
 * Carries out play on the table by two basic steps: ZeStolu lifts a pile's top card into the hand,
 * and NaStol lays it down, records the move and detects sets and the win. Drops, direct moves,
 * undo and redo are built from these two and differ in what they check first and how they treat
 * Redoable. Between the steps DragCard and SourcePile say which card is held and where it came
 * from. The basic steps do not test the placing rules, so their callers must.
 */
#include "Play.h"

#include "Rules.h"

namespace model {

namespace {

bool HasRoom(const Table& table, int pile) {
    return IsPileNumber(pile) && !table.Piles[pile].IsFull();
}

// The target needs a free slot, so callers test HasRoom first. The card beneath is locked, which
// leaves only the top one movable.
void Land(Table& table, int card, int target) {
    Pile& pile = table.Piles[target];
    const int k = pile.Count;
    pile.Slot[k] = static_cast<std::uint8_t>(card);
    table.Cards[card] = {static_cast<std::uint8_t>(target), true};
    if (k > 0)
        table.Cards[pile.Slot[k - 1]].Movable = false;
    pile.Count = static_cast<std::uint8_t>(k + 1);
}

bool CompleteIfSet(Table& table, Pile& pile) {
    if (pile.Count != PileCapacity)
        return false;
    std::array<int, PileCapacity> ranks{};
    for (int k = 0; k < PileCapacity; ++k)
        ranks[k] = Table::RankOf(pile.Slot[k]);
    if (!IsCompletedSet(pile.Count, ranks))
        return false;
    // The three lower cards were locked when they were covered, so locking the top one closes the
    // whole pile.
    table.Cards[pile.Slot[PileCapacity - 1]].Movable = false;
    pile.Completed = true;
    ++table.CompletedSets;
    return true;
}

} // namespace

int ZeStolu(Table& table, int pile) {
    if (!IsPileNumber(pile) || table.Piles[pile].Count == 0)
        return 0;
    Pile& source = table.Piles[pile];
    // Lowering Count first makes it the index of the top card: from 3 to 2, and the card is in
    // Slot[2].
    --source.Count;
    const int card = source.Slot[source.Count];
    source.Slot[source.Count] = 0;
    table.SourcePile = static_cast<std::uint8_t>(pile);
    table.DragCard = static_cast<std::uint8_t>(card);
    table.Cards[card].PileNo = 0;
    if (source.Count > 0)
        table.Cards[source.Slot[source.Count - 1]].Movable = true;
    return card;
}

Placement NaStol(Table& table, int card, int target) {
    // Built before SourcePile is zeroed and target possibly replaced, since both are needed below.
    const TMoveRecord move{table.SourcePile, target, Table::RankOf(card)};
    // A target without room falls back to the source pile. If that has none either, the card
    // leaves the piles with a default CardState and sentHome is set.
    if (!HasRoom(table, target))
        target = move.From;
    Placement placement;
    if (table.DragCard == card) {
        table.DragCard = 0;
        table.SourcePile = 0;
    }
    if (!HasRoom(table, target)) {
        table.Cards[card] = CardState{};
        placement.sentHome = true;
        return placement;
    }
    // A card returning to its own pile is no move and leaves the history alone.
    if (move.From != target) {
        table.history.Record(move);
        placement.recorded = true;
        placement.move = move;
        placement.moveNumber = table.history.MoveCount;
    }
    placement.pile = target;
    placement.slot = table.Piles[target].Count;
    Land(table, card, target);
    placement.completed = CompleteIfSet(table, table.Piles[target]);
    if (table.CompletedSets == RankCount) {
        table.phase = Phase::Won;
        placement.won = true;
    }
    return placement;
}

std::optional<Undone> UndoLast(Table& table) {
    if (!table.InputEnabled() || !table.history.Last())
        return std::nullopt;
    const TMoveRecord last = *table.history.Last();
    if (!IsPileNumber(last.From) || !IsPileNumber(last.To) || table.Piles[last.To].Count == 0)
        return std::nullopt;
    Undone undone{last, ZeStolu(table, last.To), {}, false};
    // The undone move gives its place in the history to the return, which is dropped too
    // once the card is back: so a full history never needs room for one more record.
    --table.history.MoveCount;
    // With 200 moves stored the count is now 199; NaStol records the return as number 200, and the
    // later decrement leaves 199, so no old move is pushed out.
    undone.placement = NaStol(table, undone.card, last.From);
    // A return that wins the game leaves every pile as the win left it.
    Pile& to = table.Piles[last.To];
    // ZeStolu leaves Completed set when it takes a card from a finished pile, so the flag and the
    // set count are corrected here.
    if (to.Completed && table.phase != Phase::Won) {
        to.Completed = false;
        --table.CompletedSets;
        undone.reopened = true;
    }
    --table.history.MoveCount;
    if (table.history.MoveCount < 0)
        table.history.MoveCount = 0;
    table.Redoable.push_back(last);
    return undone;
}

Dropped DropHeld(Table& table, int target) {
    if (!table.Dragging())
        return {};
    const int card = table.DragCard;
    const int source = table.SourcePile;
    // The pile number is checked first because the later conditions index Piles with it.
    const bool allowed =
        IsPileNumber(target) && target != source &&
        MayPlace(table.Piles[target].Count, table.TopRank(target), Table::RankOf(card));
    // A card from pile 3 dropped on pile 5 against the rules gives refused = 5 and lands on 3;
    // dropped on 3 itself it gives 0.
    Dropped dropped{card, allowed || target == source ? 0 : target, {}};
    dropped.placement = NaStol(table, card, allowed ? target : source);
    // A new move makes the undone ones obsolete, while a mere return keeps them redoable.
    if (dropped.placement.recorded)
        table.Redoable.clear();
    return dropped;
}

Dropped PutBackHeld(Table& table) {
    return DropHeld(table, table.SourcePile);
}

std::optional<Dropped> MoveTopCard(Table& table, int from, int to) {
    if (!table.InputEnabled() || table.DragCard != 0 || !IsPileNumber(from) || from == to)
        return std::nullopt;
    const Pile& source = table.Piles[from];
    if (source.Count == 0 || !table.Cards[source.TopCard()].Movable)
        return std::nullopt;
    if (!IsPileNumber(to) ||
        !MayPlace(table.Piles[to].Count, table.TopRank(to), Table::RankOf(source.TopCard())))
        return std::nullopt;
    // All tests come before this line, so a rejected move leaves the table untouched. DropHeld
    // repeats the placing test on the unchanged target and gets the same answer.
    ZeStolu(table, from);
    return DropHeld(table, to);
}

std::optional<TMoveRecord> RedoableMove(const Table& table) {
    if (!table.InputEnabled() || table.Redoable.empty())
        return std::nullopt;
    const TMoveRecord move = table.Redoable.back();
    if (!IsPileNumber(move.From) || !IsPileNumber(move.To) || move.From == move.To)
        return std::nullopt;
    // Other moves may have changed the piles since the undo, so the top card must still have the
    // recorded rank and the target must still accept it.
    const Pile& from = table.Piles[move.From];
    if (from.Count == 0 || from.Completed || Table::RankOf(from.TopCard()) != move.Rank)
        return std::nullopt;
    if (!MayPlace(table.Piles[move.To].Count, table.TopRank(move.To), move.Rank))
        return std::nullopt;
    return move;
}

std::optional<Dropped> RedoLast(Table& table) {
    const std::optional<TMoveRecord> move = RedoableMove(table);
    if (!move || table.DragCard != 0)
        return std::nullopt;
    std::vector<TMoveRecord> rest(table.Redoable.begin(), table.Redoable.end() - 1);
    Dropped redone{ZeStolu(table, move->From), 0, {}};
    // NaStol is called directly because DropHeld would clear Redoable, losing the older undone
    // moves. The redone move enters the history again and can be undone once more.
    redone.placement = NaStol(table, redone.card, move->To);
    table.Redoable = std::move(rest);
    return redone;
}

// The result tells the caller whether there was anything to forget.
bool ForgetRedo(Table& table) {
    if (table.Redoable.empty())
        return false;
    table.Redoable.clear();
    return true;
}

} // namespace model
