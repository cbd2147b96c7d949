/*
 * Shows on screen what the model has already decided: a card landing, a card going home, or a
 * whole table laid out. Positions come from the model's piles and slots, and the controls are
 * moved to match. Glides block, so cards arrive one after another.
 */
#include "Placing.h"

#include "Glide.h"
#include "table/TableControls.h"

namespace play {

namespace {

void GlideInto(toolkit::Services& services, TKarta& card, TStolik& pile, int slot, bool completed) {
    card.BringToFront();
    // The pile changes its look only after the card has arrived.
    GlideCard(services, card, card.pos(), pile.FanPoint(slot));
    if (completed)
        pile.ShowCompleted();
    else
        pile.SetNormalLook();
}

int SlotOf(const model::Pile& pile, int card) {
    for (int k = 0; k < pile.Count; ++k)
        if (pile.Slot[static_cast<std::size_t>(k)] == card)
            return k;
    return 0;
}

// In the order of the pack from Deck[52] down, as a deal lays them out.
void GlideEachCardInPlace(const TableControls& table, toolkit::Services& services) {
    const model::Table& model = table.model();
    for (int n = CardCount; n >= 1; --n) {
        TKarta& card = table.DeckCard(n);
        const int p = card.PileNo();
        // A card on no pile stays where it is.
        if (p == 0)
            continue;
        // No set is shown as completed here; ShowRestored does that once all the cards lie in
        // place.
        GlideInto(services, card, *table.Piles()[p], SlotOf(model.Piles[p], card.Number()), false);
        card.Repaint();
    }
}

// Pile by pile, bottom card first, so each card lies over the one below it.
void PutEachCardInPlace(const TableControls& table) {
    const model::Table& model = table.model();
    for (int p = 1; p <= PileCount; ++p) {
        TStolik& pile = *table.Piles()[p];
        for (int k = 0; k < model.Piles[p].Count; ++k) {
            TKarta& card = table.Card(model.Piles[p].Slot[static_cast<std::size_t>(k)]);
            card.BringToFront();
            card.SetPosition(pile.FanPoint(k));
        }
    }
}

} // namespace

void SendHome(const TableControls& table, toolkit::Services& services, TKarta& card) {
    // The place in the bottom row goes by the card's position in the pack, not by its number.
    const int i = table.model().DeckIndexOf(card.Number());
    GlideCard(services, card, card.pos(), HomePoint(i));
}

// `change.completed` is compared as a pile number: the landing pile shows as a set only when the
// two are equal.
void ShowLanding(const TableControls& table, toolkit::Services& services,
                 const model::Change& change) {
    GlideInto(services, table.Card(change.card), *table.Piles()[change.pile], change.slot,
              change.completed == change.pile);
}

void ShowRestored(const TableControls& table, toolkit::Services& services, bool atOnce) {
    // Clears looks left from the table shown before.
    for (TStolik* pile : table.Piles())
        pile->SetNormalLook();
    if (atOnce)
        PutEachCardInPlace(table);
    else
        GlideEachCardInPlace(table, services);
    // This comes last because each glide sets its pile back to the normal look.
    for (int p = 1; p <= PileCount; ++p)
        if (table.model().Piles[p].Completed)
            table.Piles()[p]->ShowCompleted();
}

} // namespace play
