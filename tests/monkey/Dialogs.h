#pragma once

#include <QTimer>

class Dice;
class Hand;
class TestTable;
struct MonkeyCounters;

// The window's boxes and hidden commands: the help box and the colour dialog, opened and
// closed again (also with a card held), the hidden save and restore, and the guard that
// closes any box a step opens so that a run never hangs.
class Dialogs {
public:
    Dialogs(TestTable& table, Dice& dice, Hand& hand, MonkeyCounters& counters);

    // Any step may open a box by a click on the toolbar, and the guard closes it at once.
    // A step that closes its own box has its buttons let go first, under the guard (a
    // release on the toolbar may open a box of its own); there the guard only steps in
    // late, should the step fail to close it.
    void GuardStep(bool closesOwnBox);
    void EndGuard() { guard_.stop(); }

    void OpenHelp();
    void OpenColour();
    // The help box or the colour dialog by the keyboard, with a card pressed.
    void OpenWhileHolding();
    void Save();
    void Restore();

private:
    void OpenAndClose(QWidget* button);
    void ArmCloser();
    void Close();

    TestTable& table_;
    Dice& dice_;
    Hand& hand_;
    MonkeyCounters& counters_;
    QTimer guard_;
};
