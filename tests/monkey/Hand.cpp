/*
 * Plays the mouse and keyboard of a random player on the table's window through QTest events, with
 * all choices drawn from the shared dice. Press and Release are the core: they send the event and
 * keep the set of held buttons and the pointer position in step with it, and the larger gestures
 * build on them. Where QTest or the table performs a gesture itself, the method corrects that
 * state by hand. Gestures that need a clean start call ReleaseAll first, and the order of draws
 * matters, since a seed must replay the same run.
 */
#include "Hand.h"

#include "Dice.h"
#include "TestTable.h"
#include "table/Geometry.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

Hand::Hand(TestTable& table, Dice& dice)
    : table_(table), dice_(dice), pointer_(table.form->width() / 2, table.form->height() / 2) {}

// Defined here, where QWidget is a complete type: the header only declares it, and the unique_ptr
// member needs the full type to delete the window.
Hand::~Hand() = default;

void Hand::PressAnywhere() {
    // The button is drawn in a statement of its own, before the point, so the order of the draws
    // is fixed.
    const Qt::MouseButton button = RandomButton();
    Press(RandomPoint(), button);
}

void Hand::MoveAnywhere() {
    // Half the moves are short, up to 60 pixels each way from the last position, and the rest jump
    // to a fresh random point.
    if (dice_.Chance(0.5)) {
        Nudge(60);
        return;
    }
    pointer_ = RandomPoint();
    QTest::mouseMove(table_.form->windowHandle(), pointer_);
}

// Mostly a button that is down.
void Hand::ReleaseAnyButton() {
    // Drawn even when a held button replaces it below. With nothing held the 0.8 chance is not
    // drawn at all, and the release may be of a button that was never pressed.
    Qt::MouseButton button = RandomButton();
    if (!buttonsDown_.empty() && dice_.Chance(0.8)) {
        auto it = buttonsDown_.begin();
        std::advance(it, dice_.Index(buttonsDown_.size()));
        button = static_cast<Qt::MouseButton>(*it);
    }
    Release(dice_.Chance(0.5) ? pointer_ : RandomPoint(), button);
}

void Hand::DoubleClickAnywhere() {
    pointer_ = RandomPoint();
    QTest::mouseDClick(table_.form->windowHandle(), Qt::LeftButton, {}, pointer_);
    // A double click ends with the button up, so a left button held from before no longer counts
    // as down.
    buttonsDown_.erase(Qt::LeftButton);
}

void Hand::DragAnyCard() {
    ReleaseAll();
    TForm1& form = *table_.form;
    TKarta& card = table_.game().DeckCard(dice_.Uniform(1, CardCount));
    // RandomPoint answers in window coordinates while the drag wants client ones, hence the
    // mapping here and the way back for pointer_ below.
    const QPoint target = form.Client()->mapFrom(&form, RandomPoint());
    table_.DragCardCentreTo(card, target);
    pointer_ = table_.ToWindow(target);
}

void Hand::PressShortcut() {
    static const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 9> keys{{
        {Qt::Key_F2, Qt::NoModifier},
        {Qt::Key_N, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_F1, Qt::NoModifier},
        {Qt::Key_Z, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Tab, Qt::NoModifier},
    }};
    const auto& [key, modifiers] = keys[dice_.Index(keys.size())];
    QTest::keyClick(table_.form->windowHandle(), key, modifiers);
}

// Sometimes with a card held.
void Hand::TakeFocusAway() {
    if (dice_.Chance(0.5))
        PressACard();
    // Made on first use and kept for later calls, so that a run has at most one such window.
    if (!otherWindow_) {
        otherWindow_ = std::make_unique<QWidget>();
        otherWindow_->setGeometry(1200, 100, 200, 100);
    }
    otherWindow_->show();
    otherWindow_->activateWindow();
    // Lets the change of activation reach both windows before the table asks for it back.
    QCoreApplication::processEvents();
    if (dice_.Chance(0.5))
        otherWindow_->hide();
    table_.form->activateWindow();
    QCoreApplication::processEvents();
}

// Points on a card, a pile, the window, the toolbar and outside the window.
QPoint Hand::RandomPoint() {
    const TForm1& form = *table_.form;
    Game& game = table_.game();
    // One draw of 0..99 shares out the kinds: 25% on a card, 15% on a pile's top card or the
    // middle of an empty pile, 15% anywhere on a pile, 15% in the window, 12% on the toolbar strip
    // and 18% outside. A draw of 39 is still a top card, 40 a pile.
    const int kind = dice_.Uniform(0, 99);
    if (kind < 25) {
        const TKarta& card = game.DeckCard(dice_.Uniform(1, CardCount));
        return table_.ToWindow(card.pos() + dice_.Point(0, CardWidth - 1, 0, CardHeight - 1));
    }
    if (kind < 40) {
        const TStolik& pile = *game.Piles()[dice_.Uniform(1, PileCount)];
        const TKarta* top = pile.TopCard();
        if (top)
            return table_.ToWindow(TestTable::GripOf(*top));
        return table_.ToWindow(pile.geometry().center());
    }
    if (kind < 55) {
        const TStolik& pile = *game.Piles()[dice_.Uniform(1, PileCount)];
        return table_.ToWindow(pile.pos() + dice_.Point(0, PileWidth - 1, 0, PileHeight - 1));
    }
    // Braces evaluate from left to right, so x is drawn before y here, the reverse of Dice::Point.
    if (kind < 70)
        return {dice_.Uniform(0, form.width() - 1), dice_.Uniform(0, form.height() - 1)};
    if (kind < 82) // the toolbar: its buttons, the status label and the bare strip
        return {dice_.Uniform(0, 650), dice_.Uniform(0, 28)};
    // Outside the window on at least one side.
    QPoint outside = dice_.Point(-300, form.width() + 300, -300, form.height() + 300);
    // The point drawn above may still lie inside, so one axis is drawn again from beyond an edge:
    // x becomes -300..-1 or width..width+300, or y likewise. The other axis keeps its first value.
    if (dice_.Chance(0.5))
        outside.setX(dice_.Chance(0.5) ? dice_.Uniform(-300, -1)
                                       : dice_.Uniform(form.width(), form.width() + 300));
    else
        outside.setY(dice_.Chance(0.5) ? dice_.Uniform(-300, -1)
                                       : dice_.Uniform(form.height(), form.height() + 300));
    return outside;
}

Qt::MouseButton Hand::RandomButton() {
    const int r = dice_.Uniform(0, 99);
    return r < 70 ? Qt::LeftButton : r < 85 ? Qt::RightButton : Qt::MiddleButton;
}

void Hand::Press(QPoint window, Qt::MouseButton button) {
    pointer_ = window;
    // State is recorded before the event is sent, because the event may run handlers, even a box's
    // event loop, before it returns.
    buttonsDown_.insert(button);
    QTest::mousePress(table_.form->windowHandle(), button, {}, window);
}

void Hand::Release(QPoint window, Qt::MouseButton button) {
    pointer_ = window;
    // Erasing is also what brings the loop in ReleaseAll to its end; a button that is not down is
    // simply not found.
    buttonsDown_.erase(button);
    QTest::mouseRelease(table_.form->windowHandle(), button, {}, window);
}

void Hand::ReleaseAll() {
    // Starts from the set's beginning each time, since Release erases the element and an iterator
    // kept across it would be invalid.
    while (!buttonsDown_.empty())
        Release(pointer_, static_cast<Qt::MouseButton>(*buttonsDown_.begin()));
}

// A card still held once every button is up is dropped by a click on a card, as a player
// would do it.
void Hand::LetGoOfHeldCard() {
    ReleaseAll();
    Game& game = table_.game();
    if (!game.model().Dragging())
        return;
    toolkit::ClientArea* client = table_.form->Client();
    for (int i = 1; i <= CardCount; ++i) {
        const QPoint grip = TestTable::GripOf(game.DeckCard(i));
        // The grip must be below the top edge of pile 1, and the card itself must be the control
        // found there: on a covered card the click would go to whatever lies over it.
        if (grip.y() > PileOrigin(1).y() && client->ControlAt(grip) == &game.DeckCard(i)) {
            Press(table_.ToWindow(grip), Qt::LeftButton);
            Release(table_.ToWindow(grip), Qt::LeftButton);
            return;
        }
    }
}

void Hand::PressACard() {
    ReleaseAll();
    // Chosen after the release, which may drop a card and so change which top cards can be taken.
    TKarta& card = CardToPress();
    Press(table_.ToWindow(TestTable::GripOf(card)), Qt::LeftButton);
}

void Hand::Nudge(int reach) {
    // Nothing keeps the result inside the window, so repeated nudges may carry the pointer out of
    // it.
    pointer_ += dice_.Point(-reach, reach, -reach, reach);
    QTest::mouseMove(table_.form->windowHandle(), pointer_);
}

void Hand::PerhapsReleaseLeft() {
    if (dice_.Chance(0.5))
        Release(pointer_, Qt::LeftButton);
}

void Hand::DragTop(int from, int to) {
    ReleaseAll();
    table_.DragTop(from, to);
    // The table performs the drag without Press or Release, so the end position has to be noted
    // here.
    pointer_ = table_.ToWindow(table_.pile(to).geometry().center());
}

// Mostly a card the player may pick up, sometimes any card.
TKarta& Hand::CardToPress() {
    Game& game = table_.game();
    std::vector<TKarta*> movable;
    for (int p = 1; p <= PileCount; ++p)
        if (TKarta* top = game.Piles()[p]->TopCard(); top && top->Movable())
            movable.push_back(top);
    // The chance is drawn only when some card is movable. With five movable tops each has 0.8 / 5
    // = 16%, plus its share of the draw over the whole deck.
    if (movable.empty() || dice_.Chance(0.2))
        return game.DeckCard(dice_.Uniform(1, CardCount));
    return *movable[dice_.Index(movable.size())];
}

void Hand::Command(QWidget* button) {
    // Each way is equally likely. Only the mouse way lets the buttons go first; the other two can
    // reach the command with a card still held.
    const int way = dice_.Uniform(0, 2);
    if (way == 0) {
        ReleaseAll();
        const QPoint centre = button->mapTo(table_.form.get(), button->rect().center());
        Press(centre, Qt::LeftButton);
        Release(centre, Qt::LeftButton);
    } else if (way == 1) {
        KeyClick(button);
    } else {
        // The cast is unchecked, so callers must pass a QPushButton.
        static_cast<QPushButton*>(button)->click();
    }
}

void Hand::KeyClick(QWidget* button) {
    button->setFocus(Qt::TabFocusReason);
    const int key = dice_.Uniform(0, 2);
    QTest::keyClick(button, key == 0 ? Qt::Key_Space : key == 1 ? Qt::Key_Return : Qt::Key_Enter);
}
