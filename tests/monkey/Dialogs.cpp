/*
 * Opens the window's boxes and closes them again, from timers that fire while a box holds the
 * program in its own event loop. Two timers lead to Close: the repeating guard, set up around a
 * step by GuardStep and stopped by EndGuard, and the short-lived one that ArmCloser sets just
 * before a command. Close takes one popup or modal widget at a time and draws from the shared dice
 * how to dismiss it.
 */
#include "Dialogs.h"

#include "Dice.h"
#include "Hand.h"
#include "MonkeyCounters.h"
#include "TestTable.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

Dialogs::Dialogs(TestTable& table, Dice& dice, Hand& hand, MonkeyCounters& counters)
    : table_(table), dice_(dice), hand_(hand), counters_(counters) {
    QObject::connect(&guard_, &QTimer::timeout, [this] { Close(); });
}

// The zero interval comes first because ReleaseAll sends real releases, and a box one of them
// opens must be closed before the call can return. Only then is the interval stretched to 500 ms,
// which leaves the step time to close its own box.
void Dialogs::GuardStep(bool closesOwnBox) {
    guard_.start(0);
    if (closesOwnBox) {
        hand_.ReleaseAll();
        guard_.start(500);
    }
}

void Dialogs::OpenHelp() {
    OpenAndClose(table_.form->Button1);
}

void Dialogs::OpenColour() {
    OpenAndClose(table_.form->KolorTla);
}

void Dialogs::OpenWhileHolding() {
    TForm1& form = *table_.form;
    hand_.PressACard();
    ArmCloser();
    // Read before the key goes out, while the press still counts. CardToPress may pick a card that
    // cannot be taken, so this adds 1 only when a drag really began.
    counters_.commandsWhileHeld += table_.model().Dragging();
    hand_.KeyClick(dice_.Chance(0.5) ? form.Button1 : form.KolorTla);
    hand_.PerhapsReleaseLeft();
}

void Dialogs::Save() {
    table_.form->Zapisz->click();
}

void Dialogs::Restore() {
    table_.form->Odtworz->click();
}

void Dialogs::OpenAndClose(QWidget* button) {
    ArmCloser();
    hand_.Command(button);
}

// Closes the box the next command opens: the timer fires inside the box's own event loop.
// A box not there yet is looked for again a few times.
void Dialogs::ArmCloser() {
    // Twenty looks in all: the first from the zero timer, then up to 19 retries 1 ms apart, as the
    // count goes down before it is tested.
    auto tries = std::make_shared<int>(20);
    auto attempt = std::make_shared<std::function<void()>>();
    *attempt = [this, tries, attempt] {
        if (QApplication::activeModalWidget()) {
            Close();
            *attempt = nullptr; // ends the cycle of owners
        } else if (--*tries > 0) {
            QTimer::singleShot(1, [attempt] {
                if (*attempt)
                    (*attempt)();
            });
        } else {
            *attempt = nullptr;
        }
    };
    QTimer::singleShot(0, [attempt] {
        if (*attempt)
            (*attempt)();
    });
}

// The running game's timers keep ticking under a box, and the table ignores the mouse.
void Dialogs::Close() {
    // A right click on the table opens its context menu: the guard closes it like a box.
    if (QWidget* menu = QApplication::activePopupWidget()) {
        ++counters_.boxesClosed;
        menu->close();
        return;
    }
    // An idle tick of the guard ends here before any draw, so the number of ticks does not shift
    // the sequence a seed replays.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    ++counters_.boxesClosed;
    TForm1& form = *table_.form;
    if (dice_.Chance(0.5)) {
        const int ticks = dice_.Uniform(1, 300);
        for (int i = 0; i < ticks; ++i) {
            form.Trozd.Fire();
            form.Timer.Fire();
        }
    }
    if (dice_.Chance(0.3)) {
        const QPoint point = hand_.RandomPoint();
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, point);
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (dice_.Chance(0.5))
            box->button(QMessageBox::Ok)->click();
        else
            QTest::keyClick(box, dice_.Chance(0.5) ? Qt::Key_Escape : Qt::Key_Return);
    } else if (auto* dialog = qobject_cast<QColorDialog*>(modal)) {
        if (dice_.Chance(0.5)) {
            // Blue and green are drawn into variables because C++ leaves the order of argument
            // evaluation open; drawn inside the call, the same seed could give another colour
            // elsewhere.
            const int blue = dice_.Uniform(0, 255);
            const int green = dice_.Uniform(0, 255);
            dialog->setCurrentColor(QColor(dice_.Uniform(0, 255), green, blue));
            dialog->accept();
        } else {
            dialog->reject();
        }
    } else if (auto* other = qobject_cast<QDialog*>(modal)) {
        other->reject();
    } else {
        modal->close();
    }
}
