#pragma once

#include <QPoint>
#include <memory>
#include <set>

class Dice;
class QWidget;
class TestTable;
class TKarta;

// The random player's hand on the real window: mouse presses, moves and releases of every
// button anywhere, double clicks, drags, keys and the toolbar's buttons. It keeps track of
// the buttons it holds down and of where the pointer is.
class Hand {
public:
    Hand(TestTable& table, Dice& dice);
    ~Hand();

    // Steps of their own.
    void PressAnywhere();
    void MoveAnywhere();
    void ReleaseAnyButton();
    void DoubleClickAnywhere();
    void DragAnyCard();
    // One of the game's keys or one that means nothing to it, to the window as a whole.
    void PressShortcut();
    // Another window takes the activation and the table gets it back.
    void TakeFocusAway();

    // Parts of other steps; points are in window coordinates.
    QPoint RandomPoint();
    void Press(QPoint window, Qt::MouseButton button);
    void Release(QPoint window, Qt::MouseButton button);
    void ReleaseAll();
    // Every button up and no card held.
    void LetGoOfHeldCard();
    // Every button up, then the left button down on a card, mostly one that may be taken.
    void PressACard();
    // Moves the pointer by up to `reach` each way.
    void Nudge(int reach);
    // Half the time lets the left button go where the pointer is.
    void PerhapsReleaseLeft();
    // Drags the top card of pile `from` onto the middle of pile `to`.
    void DragTop(int from, int to);
    // A toolbar command: a mouse click, the keyboard or the button's own click.
    void Command(QWidget* button);
    // Space or Enter on the button, given the focus.
    void KeyClick(QWidget* button);

private:
    Qt::MouseButton RandomButton();
    TKarta& CardToPress();

    TestTable& table_;
    Dice& dice_;
    std::set<int> buttonsDown_;
    QPoint pointer_;
    std::unique_ptr<QWidget> otherWindow_; // takes the activation away from the table
};
