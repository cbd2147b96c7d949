#pragma once

#include "model/Change.h"
#include "toolkit/Timer.h"

#include <QAccessible>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>

class Game;
class KeyboardPlay;
class QLabel;
class QWidget;

namespace toolkit {
class Services;
}

// The game as a screen reader hears it. What happens is said as a change of the
// description of the object that has the accessible focus (the framed pile, or the table
// when no pile is framed): a screen reader speaks such a change of the focused object. The
// accessible focus follows the keyboard's frame over the piles, and each change of a pile
// renames it. Nothing is worked out while no screen reader is listening.
//
// The bus carries only which object changed, so a screen reader asks for the text when it
// gets to the change: words come at most one per pace, each on the object focused when it
// is said, so that one is not replaced by the next before it has been read.
class TableSpeech : public QObject, private QAccessible::ActivationObserver {
public:
    TableSpeech(Game& game, const KeyboardPlay& keys, QWidget* table, QLabel* verdict,
                toolkit::Services& services);
    ~TableSpeech() override;

    // After each change to the game.
    void Changed(const model::Change& change);
    // The hint shows the top card of `from` and the pile `to` it should go to.
    void Hinted(int from, int to);
    // The whole table; where the game stands (move, verdict, deal number).
    void ReadTable();
    void ReadStanding();

    // The pile that has the accessible focus, 0 for none.
    int FocusedPile() const;
    // The last thing said on this object, as its description. Each object keeps its own:
    // the bus tells only which object changed, and a screen reader may ask for the text
    // after the next change has been said elsewhere.
    QString DescriptionOf(const QObject* object) const { return saidOn_.value(object); }
    const QString& LastSaid() const { return said_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void Say(const QString& text);
    void SayNow(const QString& text);
    void SayNext();
    void Rename(int pile);
    void RenameAll();
    void FocusPile(int pile);
    void WatchVerdict();

    Game& game_;
    const KeyboardPlay& keys_;
    QWidget* table_;
    QPointer<QLabel> verdict_;
    toolkit::TTimer verdictWatch_;
    QString shownVerdict_;
    toolkit::TTimer pace_;        // runs from one word said until the next may be
    std::deque<QString> waiting_; // words said within the pace, to say in turn
    QString said_;
    QHash<const QObject*, QString> saidOn_; // on the table and its piles

    int focusSent_ = 0; // the pile the last focus event named, 0 while the frame is hidden
};
