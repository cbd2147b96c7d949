#pragma once

#include "Announcer.h"
#include "model/Change.h"

#include <QObject>
#include <QString>

class KeyboardPlay;
class QWidget;
class TableControls;
class VerdictWatch;
struct VerdictNews;

// The game as a screen reader hears it. Everything that happens is said through the
// announcer, at the moment it happens: each change to the game, the hint, the verdict when
// it changes, the notes and notices of the toolbar, and what T and I read. The accessible
// focus follows the keyboard's frame over the piles, and each change of a pile renames it;
// the names themselves are worked out when a reader asks. The first time the window gets
// the focus, the player is told what to do. Nothing is worked out while no screen reader
// is listening.
class TableSpeech : public QObject {
public:
    // `controls` are the cards and piles on `table`, and the model they show.
    TableSpeech(const TableControls& controls, const KeyboardPlay& keys, QWidget* window,
                QWidget* table, VerdictWatch& verdict);

    // After each change to the game.
    void Changed(const model::Change& change);
    // The hint shows the top card of `from` and the pile `to` it should go to.
    void Hinted(int from, int to);
    // The whole table; where the game stands (move, verdict, deal number).
    void ReadTable();
    void ReadStanding();
    // A note the toolbar shows for the player.
    void Say(const QString& text);
    // A notice of the record: it may come while a change to the game is being told, and
    // is said after the change's own words.
    void SayNotice(const QString& text);

    // The pile that has the accessible focus, 0 for none.
    int FocusedPile() const;

    // Told the first time the window is active: what to do.
    static const QString FirstContact;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void VerdictKnown(const VerdictNews& news);
    void Rename(int pile);
    void RenameAll();
    void FocusPile(int pile);
    void FrameEvent(const QEvent& event);
    void WindowActivated();

    const TableControls& controls_;
    const KeyboardPlay& keys_;
    QWidget* window_;
    QWidget* table_;
    VerdictWatch& verdict_;
    Announcer announcer_;
    QString saidVerdict_; // the verdict last said on this table, to say only a new one
    bool greeted_ = false;
    int focusSent_ = 0; // the pile the last focus event named, 0 while the frame is hidden
};
