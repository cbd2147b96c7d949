#pragma once

#include "Change.h"
#include "Table.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace model {

struct Dropped;

// Draws the shuffle's random numbers: Seed(dealNumber), then Draw(n) in 0..n-1.
class ShuffleDraws {
public:
    virtual ~ShuffleDraws() = default;
    virtual void Seed(std::uint32_t dealNumber) = 0;
    virtual int Draw(int n) = 0;
};

// The one owner of the game: it holds the model, makes every change through complete
// verbs and, after each, tells every subscriber what happened (one Change per change).
// A verb that finds nothing to do changes nothing and sends nothing.
class GameController {
public:
    using Listener = std::function<void(const Change&)>;

    const Table& table() const { return table_; }
    // When a listener hears of a change, once the model shows it: stage by stage in this
    // order, and within a stage in the order they subscribed. Showing a change holds the
    // window for a while (the shuffle, a glide), so what must not wait for the cards hears
    // of it before they move.
    enum class Stage : std::uint8_t {
        Keep,   // what keeps the game's story: the player's record
        Follow, // what follows the game's state: the window's timers and commands
        Show,   // the table on the screen: its cards and piles
        Tell,   // what tells of the change once the table shows it: speech, watchers
    };
    // A listener that goes before the controller unsubscribes with the number it was given.
    int Subscribe(Listener listener, Stage stage = Stage::Tell);
    void Unsubscribe(int subscription);

    // Dealing: the shuffle lines the pack up (ShuffleBegun), the deal begins (DealBegun)
    // and each call of DealNextCard lands one card (CardDealt; DealFinished after the last).
    void Shuffle(std::uint32_t dealNumber, ShuffleDraws& draws);
    void StartDeal();
    void DealNextCard();

    // Play: take the top card of a pile (CardTaken), drop the held card on a pile
    // (MoveMade, or CardPutBack when the pile refuses it or is its own), put it back.
    bool Take(int pile);
    void Drop(int pile);
    void PutBack();
    // Take and drop in one (the demo uses it): MoveMade when the rules allow the move.
    void Move(int from, int to);
    // Nothing is taken back or redone while a card is held: drop it first.
    void Undo();
    // MoveRedone, or RedoDropped when the move taken back can no longer be made.
    void Redo();

    // A whole table at once, without animation (TableRestored); false, and nothing
    // changed, when the table is not one the game can be in.
    bool Restore(const Table& table);
    // The same for a game brought back as it stood: shown at once, without a glide.
    bool BringBack(const Table& table);
    // Every card off the table and no game (TableCleared).
    void Clear();

private:
    void Send(Change change);
    void SendLanding(What what, const Dropped& dropped);
    bool LayOut(const Table& table, bool atOnce);

    Table table_;
    struct Subscriber {
        int id = 0;
        Stage stage = Stage::Tell;
        Listener listener;
    };
    std::vector<Subscriber> listeners_;
    int lastSubscription_ = 0;
};

} // namespace model
