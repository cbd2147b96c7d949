/*
 * Compares what the window shows with what a model table says and returns each broken rule as a
 * line of text. A temporary Checking object does the work: its constructor records the stacking
 * order, and Run reads the two timers to learn whether a deal, a celebration or plain play is
 * going on, then picks the checks that hold in that state. History, status and completed sets come
 * first, followed by either the deal or the piles one by one. Failures are collected rather than
 * stopping the run, though a check returns early where its further reading would make no sense.
 */
#include "Invariants.h"

#include "PileFacts.h"
#include "model/Dealing.h"
#include "table/Geometry.h"
#include "table/StatusText.h"
#include "window/Unit1.h"

#include <QHash>

namespace {

QString Name(const TKarta& card) {
    return QStringLiteral("card %1").arg(card.Number());
}

// Serves a single check: it holds references to the form, table and context, and its stacking map
// is a snapshot that goes stale once a control is raised or lowered.
class Checking {
public:
    Checking(TForm1& form, const model::Table& table, const StepContext& context)
        : form_(form), game_(form.game()), table_(table), context_(context) {
        // The index serves as height: of two controls, the one with the higher index is taken to
        // lie in front.
        const QObjectList& order = form.Client()->StackingOrder();
        for (int i = 0; i < order.size(); ++i)
            stacking_.insert(order[i], i);
    }

    QStringList Run() {
        const bool dealing = form_.Trozd.Enabled();
        const bool celebrating = form_.Timer.Enabled();
        if (dealing && celebrating)
            Fail(QStringLiteral("the deal and the celebration run together"));
        if ((dealing || celebrating) && table_.InputEnabled())
            Fail(QStringLiteral("mouse play is on during the deal or the celebration"));
        // The button must be enabled exactly when no celebration runs, so equal values are the
        // fault: enabled (true) while celebrating (true), or disabled while not.
        if (form_.Button3->isEnabled() == celebrating)
            Fail(QStringLiteral("\"Cofnij\" is %1 while the celebration %2")
                     .arg(celebrating ? "enabled" : "disabled",
                          celebrating ? "runs" : "does not run"));
        CheckHistory();
        // The status text is tied to the history only in plain play, so it is left alone while
        // either timer runs or the mouse is off.
        if (table_.InputEnabled() && !dealing && !celebrating)
            CheckStatus();
        CheckCompletedSets(celebrating, dealing);
        if (dealing)
            CheckDeal();
        else
            CheckPlay(celebrating);
        return problems_;
    }

private:
    void Fail(const QString& what) { problems_ << context_.Fault(what); }

    // A control that is not among the client's children gets -1 and so counts as lying beneath all
    // the others.
    int Stacking(const QObject* object) const { return stacking_.value(object, -1); }

    // What the checked table says, about the controls that show it.
    int Count(int p) const { return table_.Piles[p].Count; }
    // Card number 0 marks an empty slot and becomes a null pointer, which callers have to test.
    // Nothing checks the range: p must be 1..PileCount and k 0..3.
    const TKarta* Slot(int p, int k) const {
        const int card = table_.Piles[p].Slot[static_cast<std::size_t>(k)];
        return card ? game_.Cards()[card] : nullptr;
    }
    int PileNo(const TKarta& card) const { return table_.Cards[card.Number()].PileNo; }
    bool Movable(const TKarta& card) const { return table_.Cards[card.Number()].Movable; }
    // Goes by place in the shuffled deck, not by card number: Deck[n] holds the number, which then
    // finds the control.
    const TKarta& DeckCard(int n) const { return *game_.Cards()[table_.Deck[n]]; }
    const TKarta* HeldCard() const {
        return table_.DragCard ? game_.Cards()[table_.DragCard] : nullptr;
    }
    bool FourOfOneRank(int p) const {
        // A set needs exactly four cards. Empty slots are tested before any rank is read, so a
        // damaged pile answers false instead of following a null pointer.
        if (Count(p) != 4)
            return false;
        for (int k = 1; k < 4; ++k)
            if (!Slot(p, k) || !Slot(p, 0) || Slot(p, k)->Rank() != Slot(p, 0)->Rank())
                return false;
        return true;
    }

    void CheckHistory() {
        if (table_.history.MoveCount < 0 || table_.history.MoveCount > model::MoveLimit) {
            Fail(QStringLiteral("MoveCount %1 outside 0..%2")
                     .arg(table_.history.MoveCount)
                     .arg(model::MoveLimit));
            // With a count out of range the loop below would read records outside the history.
            return;
        }
        for (int i = 1; i <= table_.history.MoveCount; ++i) {
            const model::TMoveRecord& move = table_.history.Moves[i];
            // Records count from 1 to MoveCount. Each must join two different existing piles and
            // carry a rank of 1..13.
            const bool valid = move.From >= 1 && move.From <= PileCount && move.To >= 1 &&
                               move.To <= PileCount && move.From != move.To && move.Rank >= 1 &&
                               move.Rank <= 13;
            if (!valid)
                Fail(QStringLiteral("history record %1 of %2 reads %3 -> %4 (rank %5)")
                         .arg(i)
                         .arg(table_.history.MoveCount)
                         .arg(move.From)
                         .arg(move.To)
                         .arg(move.Rank));
        }
    }

    // In play the status names the last move of the history, or the deal when there is none.
    void CheckStatus() {
        // CheckHistory has already reported such a count, and using it as an index here would read
        // outside the records.
        if (table_.history.MoveCount < 0 || table_.history.MoveCount > model::MoveLimit)
            return;
        QString expected = DealText;
        if (table_.history.MoveCount > 0) {
            // The newest record sits at MoveCount itself: with three moves made, the text must
            // match Moves[3].
            const model::TMoveRecord& last = table_.history.Moves[table_.history.MoveCount];
            expected = MoveText(table_.history.MoveCount, last.Rank, last.From, last.To);
        }
        if (form_.Label1->text() != expected)
            Fail(QStringLiteral("the status reads \"%1\", not \"%2\"")
                     .arg(form_.Label1->text(), expected));
    }

    void CheckCompletedSets(bool celebrating, bool dealing) {
        if (int(table_.CompletedSets) > 13)
            Fail(QStringLiteral("CompletedSets %1 above 13").arg(int(table_.CompletedSets)));
        if (celebrating) {
            // The piles show the celebration's colours, not their state; what they hold
            // must still be the thirteen sets that won.
            int sets = 0;
            // Each pile must be either a full set or empty. A stray pair of cards, say, is
            // reported by itself and also leaves the number of sets short of 13.
            for (int p = 1; p <= PileCount; ++p) {
                if (FourOfOneRank(p))
                    ++sets;
                else if (Count(p) != 0)
                    Fail(QStringLiteral("the celebration runs while pile %1 holds %2 cards "
                                        "that make no set")
                             .arg(p)
                             .arg(Count(p)));
            }
            if (sets != 13 || int(table_.CompletedSets) != 13)
                Fail(QStringLiteral("the celebration runs over %1 sets (CompletedSets %2)")
                         .arg(sets)
                         .arg(int(table_.CompletedSets)));
            return;
        }
        // A pile the deal has not reached yet keeps the look of the game before.
        const int reached = dealing ? LastPileReached() : PileCount;
        int blue = 0;
        // Piles above 13 are counted in every state, as they get no cards in the deal. With
        // reached at 5, piles 1 to 5 count and 6 to 13 are left out, which fits a deal that takes
        // the piles in rising order.
        for (int p = 1; p <= PileCount; ++p)
            if (p <= reached || p > 13)
                blue += IsBlue(*game_.Piles()[p]);
        if (blue != int(table_.CompletedSets))
            Fail(QStringLiteral("CompletedSets %1 but %2 piles show a completed set")
                     .arg(int(table_.CompletedSets))
                     .arg(blue));
    }

    // The last of piles 1..13 that has received a card of the running deal (0 for none).
    int LastPileReached() const {
        // The deal runs down the deck and DealIndex names the next card to land, so the last one
        // landed is at DealIndex + 1: at 10 it was Deck[11]. While the index is still CardCount,
        // nothing has landed.
        const int next = table_.DealIndex;
        return next >= CardCount ? 0 : model::DealPile(next + 1);
    }

    // While the deal runs a pile that received a card reads Count 4 and its other slots
    // may still name cards of the game before: only what has landed is checked.
    void CheckDeal() {
        const int next = table_.DealIndex;
        // At 0 no card would be left to deal, yet the timer still runs. The loop below splits the
        // deck at this index, so a value out of range ends the check.
        if (next < 1 || next > CardCount) {
            Fail(QStringLiteral("the deal runs with DealIndex %1").arg(next));
            return;
        }
        if (table_.history.MoveCount != 0 || int(table_.CompletedSets) != 0)
            Fail(QStringLiteral("the deal runs with MoveCount %1 and CompletedSets %2")
                     .arg(table_.history.MoveCount)
                     .arg(int(table_.CompletedSets)));
        for (int p : {14, 15})
            if (Count(p) != 0)
                Fail(QStringLiteral("pile %1 holds %2 cards during the deal").arg(p).arg(Count(p)));
        for (int n = 1; n <= CardCount; ++n) {
            const TKarta& card = DeckCard(n);
            const int p = model::DealPile(n);
            const int k = model::DealSlot(n);
            // Splits the deck into waiting and landed cards. With DealIndex 10, Deck[1] to
            // Deck[10] wait and Deck[11] onwards must lie on their piles.
            if (n <= next) {
                if (Movable(card))
                    Fail(Name(card) + QStringLiteral(" is movable before it is dealt"));
                // Deck[next] is left out of the position test, because the card whose turn it is
                // may already have left home.
                if (n < next && card.pos() != HomePoint(n))
                    Fail(QStringLiteral("Deck[%1] waits for the deal at (%2,%3), not at home")
                             .arg(n)
                             .arg(card.Left())
                             .arg(card.Top()));
                continue;
            }
            const TStolik& pile = *game_.Piles()[p];
            // Count reads 4 from a pile's first dealt card on, so the slot and the card's own
            // PileNo are what show that this card has landed.
            if (Count(p) != 4 || Slot(p, k) != &card || PileNo(card) != p)
                Fail(QStringLiteral("dealt Deck[%1] is not in slot %2 of pile %3")
                         .arg(n)
                         .arg(k)
                         .arg(p));
            if (card.pos() != pile.FanPoint(k))
                Fail(QStringLiteral("dealt Deck[%1] lies at (%2,%3)")
                         .arg(n)
                         .arg(card.Left())
                         .arg(card.Top()));
            // Slot 3 is the top of a dealt pile of four, and only the top card may be picked up.
            if (Movable(card) != (k == 3))
                Fail(QStringLiteral("dealt Deck[%1] in slot %2 has Movable %3")
                         .arg(n)
                         .arg(k)
                         .arg(Movable(card)));
        }
    }

    void CheckPlay(bool celebrating) {
        // Filled by CheckPile as it goes over all piles. The loop over the deck afterwards uses it
        // to find cards that no pile named, so the piles have to be done first.
        QHash<const TKarta*, int> pileOf;
        for (int p = 1; p <= PileCount; ++p)
            CheckPile(p, celebrating, pileOf);

        const bool held = table_.Dragging();
        if (held) {
            // Taking a card removes it from its pile at once, so a held card found in a slot would
            // be in two places.
            if (pileOf.contains(HeldCard()))
                Fail(Name(*HeldCard()) + QStringLiteral(" is held and lies on a pile"));
            if (table_.SourcePile < 1 || table_.SourcePile > PileCount)
                Fail(QStringLiteral("a card is held from pile %1").arg(table_.SourcePile));
        }
        // Before the first deal the piles are empty, and then neither cards without a pile nor a
        // mouse that is off is a fault.
        const bool dealtYet = !pileOf.isEmpty();
        if (dealtYet && !celebrating && !table_.InputEnabled())
            Fail(QStringLiteral("mouse play is off in a game in progress"));
        for (int i = 1; i <= CardCount; ++i) {
            const TKarta& card = DeckCard(i);
            const bool isHeld = held && &card == HeldCard();
            if (!pileOf.contains(&card)) {
                if (!isHeld && dealtYet && !celebrating)
                    Fail(Name(card) + QStringLiteral(" lies on no pile and is not held (PileNo %1)")
                                          .arg(PileNo(card)));
                // Holds in every state, also before the first deal and during the celebration: a
                // card that can be picked up must be on a pile or already in the hand.
                if (Movable(card) && !isHeld)
                    Fail(Name(card) + QStringLiteral(" is movable but on no pile"));
            }
        }
    }

    void CheckPile(int p, bool celebrating, QHash<const TKarta*, int>& pileOf) {
        const TStolik& pile = *game_.Piles()[p];
        if (Count(p) > 4) {
            Fail(QStringLiteral("pile %1 holds %2 cards").arg(p).arg(Count(p)));
            // The slots of such a pile are not read, so its cards never enter pileOf and may be
            // reported again as lying on no pile.
            return;
        }
        // During a celebration all piles count as locked, whatever colour they show at that
        // moment.
        const bool locked = IsBlue(pile) || celebrating;
        if (IsBlue(pile) && !FourOfOneRank(p))
            Fail(
                QStringLiteral("pile %1 shows a completed set but holds no four of a rank").arg(p));
        for (int k = 0; k < 4; ++k) {
            const TKarta* card = Slot(p, k);
            // Slots from Count upwards must have been emptied: in a pile of two, slots 2 and 3 may
            // name no card.
            if (k >= Count(p)) {
                if (card)
                    Fail(QStringLiteral("pile %1 of %2 cards still names %3 in slot %4")
                             .arg(p)
                             .arg(Count(p))
                             .arg(Name(*card))
                             .arg(k));
                continue;
            }
            if (!card) {
                Fail(QStringLiteral("pile %1 of %2 cards has slot %3 empty")
                         .arg(p)
                         .arg(Count(p))
                         .arg(k));
                continue;
            }
            // Catches a card named twice, on two piles or in two slots of one. The insert below
            // then replaces the earlier pile with this one.
            if (pileOf.contains(card))
                Fail(Name(*card) +
                     QStringLiteral(" lies on pile %1 and pile %2").arg(pileOf[card]).arg(p));
            pileOf.insert(card, p);
            if (PileNo(*card) != p)
                Fail(Name(*card) + QStringLiteral(" in slot %1 of pile %2 has PileNo %3")
                                       .arg(k)
                                       .arg(p)
                                       .arg(PileNo(*card)));
            // Together the two tests below demand that a card is movable exactly when it is the
            // top of an open pile. With three cards on an open pile, slot 2 must be movable and
            // slots 0 and 1 must not; on a locked pile none may be.
            const bool top = k == Count(p) - 1;
            if (Movable(*card) && (!top || locked))
                Fail(Name(*card) + QStringLiteral(" in slot %1 of %2 on pile %3 is movable%4")
                                       .arg(k)
                                       .arg(Count(p))
                                       .arg(p)
                                       .arg(locked ? " on a locked pile" : ""));
            if (top && !locked && !Movable(*card))
                Fail(QStringLiteral("the top card of open pile %1 (%2) cannot be picked up")
                         .arg(p)
                         .arg(Name(*card)));
            if (celebrating)
                continue; // the celebration throws the cards home
            if (card->pos() != pile.FanPoint(k))
                Fail(Name(*card) + QStringLiteral(" in slot %1 of pile %2 lies at (%3,%4)")
                                       .arg(k)
                                       .arg(p)
                                       .arg(card->Left())
                                       .arg(card->Top()));
            // Each card must be in front of the one in the slot below it: index 20 over a card at
            // 25 is reported. An empty lower slot is skipped here, as it has its own message.
            if (k > 0 && Slot(p, k - 1) && Stacking(card) < Stacking(Slot(p, k - 1)))
                Fail(Name(*card) +
                     QStringLiteral(" lies beneath the card under it on pile %1").arg(p));
            // A pile that shows a completed set is exempt and may lie over its cards; an open pile
            // in front would cover the cards the player needs to reach.
            if (!IsBlue(pile) && Stacking(&pile) > Stacking(card))
                Fail(QStringLiteral("open pile %1 lies over its %2").arg(p).arg(Name(*card)));
        }
    }

    TForm1& form_;
    Game& game_;
    // Need not be the form's own table: counts, slots and movable flags are read from here, while
    // positions, colours and stacking come from the controls in the form.
    const model::Table& table_;
    const StepContext& context_;
    QHash<const QObject*, int> stacking_;
    QStringList problems_;
};

} // namespace

// Checks the window against the game's own model.
QStringList InvariantChecker::Check(TForm1& form, const StepContext& context) const {
    return Check(form, form.game().model(), context);
}

// Holds the window to a table the caller supplies, so a copy kept apart from the game can be
// tested against the same controls. The table must number its cards as the game does, because
// those numbers select the controls.
QStringList InvariantChecker::Check(TForm1& form, const model::Table& table,
                                    const StepContext& context) const {
    return Checking(form, table, context).Run();
}
