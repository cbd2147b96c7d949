#pragma once

#include "DealOrders.h"
#include "FakeServices.h"
#include "IsolatedSettings.h"
#include "window/Unit1.h"

#include <QPoint>
#include <array>
#include <memory>

// The real main window on fake services, shown offscreen, with helpers to deal known
// orders, drive the timers and work the mouse through the window as a user would.
class TestTable {
public:
    // A table starts with no stored settings, unless it is to find what an earlier table
    // of the same test stored.
    enum class Settings { Fresh, Kept };
    // The shuffle draws from the fake services' script, or as the game does, from the
    // numbered deal's own generator.
    enum class Draws { Scripted, Numbered };
    explicit TestTable(Settings settings = Settings::Fresh, Draws draws = Draws::Scripted);
    ~TestTable();

    FakeServices services;
    std::unique_ptr<TForm1> form;

    Game& game() { return form->game(); }
    const model::Table& model() { return game().model(); }
    TKarta& deck(int i) { return game().DeckCard(i); }
    TStolik& pile(int p) { return *game().Piles()[p]; }
    // The card whose card number is `number`.
    TKarta& card(int number);

    // Draws for the next shuffle that leave Deck holding these card numbers, Deck[1] first.
    void ScriptShuffleTo(const std::array<int, 52>& cardNumbers);
    // "Rozdaj" with the deck in card-number order, run to the last landing.
    void DealInOrder();
    // "Rozdaj" to the given order, run to the last landing.
    void DealOrder(const std::array<int, 52>& cardNumbers);
    // Fires the deal timer until the deal is over.
    void FinishDeal();

    // Mouse work through the window, in client coordinates.
    QPoint ToWindow(QPoint client) const;
    void Press(QPoint client, Qt::MouseButton button = Qt::LeftButton);
    void MoveTo(QPoint client);
    void Release(QPoint client, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(QPoint client);
    // Presses on the visible part of the card, drags it so that its centre comes to
    // `centre`, and releases there.
    void DragCardCentreTo(TKarta& card, QPoint centre);
    // Drags the top card of pile `from` onto the middle of pile `to`.
    void DragTop(int from, int to);
    // Picks the card up and holds it with its centre over the middle of pile `pile`, the
    // button still down; returns where the pointer is.
    QPoint HoldOver(TKarta& card, int pile);

    // A point on the card that no other card covers.
    static QPoint GripOf(const TKarta& card);

private:
    QPoint lastPointer_;
};
