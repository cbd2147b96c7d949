#include "TestTable.h"

#include <QTest>
#include <QWindow>
#include <algorithm>

TestTable::TestTable() : form(std::make_unique<TForm1>(services)) {
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the main window did not show");
}

TestTable::~TestTable() = default;

TKarta& TestTable::card(int number) {
    for (int i = 1; i <= 52; ++i)
        if (game().Deck[i]->Tag == number)
            return *game().Deck[i];
    qFatal("no card %d", number);
}

void TestTable::ScriptShuffleTo(const std::array<int, 52>& cardNumbers) {
    std::array<int, 53> deck{};
    for (int i = 1; i <= 52; ++i)
        deck[i] = game().Deck[i]->Tag;
    for (int i = 1; i <= 52; ++i) {
        int j = i;
        while (deck[j] != cardNumbers[i - 1])
            ++j;
        services.script.push_back(j - i);
        std::swap(deck[i], deck[j]);
    }
}

void TestTable::FinishDeal() {
    while (form->Trozd.Enabled())
        form->Trozd.Fire();
}

void TestTable::DealOrder(const std::array<int, 52>& cardNumbers) {
    ScriptShuffleTo(cardNumbers);
    form->RozdajClick();
    FinishDeal();
}

void TestTable::DealInOrder() {
    DealOrder(CardNumberOrder());
}

QPoint TestTable::ToWindow(QPoint client) const {
    return form->Client()->mapTo(form.get(), client);
}

void TestTable::Press(QPoint client, Qt::MouseButton button) {
    lastPointer_ = client;
    QTest::mousePress(form->windowHandle(), button, {}, ToWindow(client));
}

void TestTable::MoveTo(QPoint client) {
    lastPointer_ = client;
    QTest::mouseMove(form->windowHandle(), ToWindow(client));
}

void TestTable::Release(QPoint client, Qt::MouseButton button) {
    lastPointer_ = client;
    QTest::mouseRelease(form->windowHandle(), button, {}, ToWindow(client));
}

void TestTable::DoubleClick(QPoint client) {
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, ToWindow(client));
}

QPoint TestTable::CentreOf(const QWidget& widget) {
    return widget.geometry().center();
}

QPoint TestTable::GripOf(const TKarta& card) {
    return card.pos() + QPoint(8, 60);
}

void TestTable::DragCardCentreTo(TKarta& card, QPoint centre) {
    const QPoint grip = GripOf(card);
    const QPoint shift = centre - (card.pos() + QPoint(card.width() / 2, card.height() / 2));
    Press(grip);
    MoveTo(grip + shift / 2);
    MoveTo(grip + shift);
    Release(grip + shift);
}

QPoint TestTable::HoldOver(TKarta& card, int pile) {
    const QPoint grip = GripOf(card);
    const QPoint pointer = grip + this->pile(pile).geometry().center() -
                           (card.pos() + QPoint(card.width() / 2, card.height() / 2));
    Press(grip);
    MoveTo(pointer);
    return pointer;
}

void TestTable::DragTop(int from, int to) {
    DragCardCentreTo(*pile(from).TopCard(), pile(to).geometry().center());
}

std::array<int, 52> SetsDealtWhole() {
    // Deck[52 - 4(p - 1) - k] goes to slot k of pile p: give pile p the four cards of rank p.
    std::array<int, 52> order{};
    for (int p = 1; p <= 13; ++p)
        for (int k = 0; k < 4; ++k)
            order[52 - 4 * (p - 1) - k - 1] = k * 13 + p;
    return order;
}

std::array<int, 52> CardNumberOrder() {
    std::array<int, 52> order{};
    for (int i = 0; i < 52; ++i)
        order[i] = i + 1;
    return order;
}

std::array<int, 52> DealWith(std::initializer_list<PileCards> piles) {
    // Deck[n] lands in slot (52 - n) % 4 of pile (52 - n) / 4 + 1.
    std::array<int, 52> order = CardNumberOrder();
    for (const PileCards& wanted : piles)
        for (int k = 0; k < 4; ++k) {
            const int index = 52 - 4 * (wanted.pile - 1) - k - 1;
            const auto from = std::find(order.begin(), order.end(), wanted.cards[k]);
            std::iter_swap(from, order.begin() + index);
        }
    return order;
}
