/*
 * Drives a real window through a deal and mouse work on fake services. A scripted deal queues its
 * draws, clicks, then fires the deal timer until it stops. Mouse helpers take client coordinates
 * and map them to the window before sending the event; the drag helpers are built from press, move
 * and release.
 */
#include "TestTable.h"
#include "IsolatedSettings.h"

#include <QTest>
#include <QWindow>
#include <algorithm>

namespace {

std::unique_ptr<TForm1> FreshForm(FakeServices& services, bool keepSettings, bool scripted) {
    if (keepSettings)
        IsolateSettings();
    else
        StartWithNoStoredSettings();
    return std::make_unique<TForm1>(services, scripted ? &services : nullptr);
}

} // namespace

// `services` is declared before `form`, so it exists when the window is built and outlives it.
TestTable::TestTable(Settings settings, Draws draws)
    : form(FreshForm(services, settings == Settings::Kept, draws == Draws::Scripted)) {
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the main window did not show");
}

TestTable::~TestTable() = default;

TKarta& TestTable::card(int number) {
    return game().Card(number);
}

// The draws go behind those already queued, so leftovers would be used first and give another
// deal.
void TestTable::ScriptShuffleTo(const std::array<int, 52>& cardNumbers) {
    for (int draw : ShuffleDrawsFor(cardNumbers))
        services.script.push_back(draw);
}

void TestTable::FinishDeal() {
    while (form->Trozd.Enabled())
        form->Trozd.Fire();
}

void TestTable::DealOrder(const std::array<int, 52>& cardNumbers) {
    // Queued before the click, since the shuffle takes its draws from the script.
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

QPoint TestTable::GripOf(const TKarta& card) {
    return card.pos() + QPoint(8, 60);
}

void TestTable::DragCardCentreTo(TKarta& card, QPoint centre) {
    const QPoint grip = GripOf(card);
    // The pointer moves by the same vector as the card's centre. From a centre of (100, 100) to
    // (300, 140) the shift is (200, 40), so the grip goes (100, 20) first, then the whole way.
    const QPoint shift = centre - (card.pos() + QPoint(card.Width() / 2, card.Height() / 2));
    Press(grip);
    MoveTo(grip + shift / 2);
    MoveTo(grip + shift);
    Release(grip + shift);
}

QPoint TestTable::HoldOver(TKarta& card, int pile) {
    const QPoint grip = GripOf(card);
    const QPoint pointer = grip + this->pile(pile).geometry().center() -
                           (card.pos() + QPoint(card.Width() / 2, card.Height() / 2));
    Press(grip);
    MoveTo(pointer);
    return pointer;
}

void TestTable::DragTop(int from, int to) {
    DragCardCentreTo(*pile(from).TopCard(), pile(to).geometry().center());
}
