/*
 * Turns game changes, verdict news and window events into speech and accessibility events. A
 * change first sends name events for the piles it touched, then its words go to the announcer.
 * Verdicts come by subscription and are compared with the last one said. An event filter on the
 * window and the frames drives the greeting and the accessible focus. With no reader active, the
 * bookkeeping for a new table and for the focused pile still runs.
 */
#include "TableSpeech.h"

#include "FocusFrame.h"
#include "KeyboardPlay.h"
#include "VerdictWatch.h"
#include "table/Announcements.h"
#include "table/SpokenNames.h"
#include "table/TableControls.h"
#include "toolkit/Accessibility.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// A change after which the table is a new one, with no verdict said yet.
bool NewTable(model::What what) {
    return what == model::What::DealBegun || what == model::What::TableRestored ||
           what == model::What::TableCleared;
}

} // namespace

const QString TableSpeech::FirstContact =
    QStringLiteral("Stół: strzałki wybierają stos, spacja bierze i kładzie kartę, T czyta "
                   "stół, K – lista klawiszy");

TableSpeech::TableSpeech(const TableControls& controls, const KeyboardPlay& keys, QWidget* window,
                         QWidget* table, VerdictWatch& verdict)
    : controls_(controls), keys_(keys), window_(window), table_(table), verdict_(verdict),
      announcer_(window) {
    // Only frames that already exist as direct children of the table are watched, so the
    // keyboard's frame must be made before this object.
    for (FocusFrame* frame : table_->findChildren<FocusFrame*>(Qt::FindDirectChildrenOnly))
        frame->installEventFilter(this);
    window_->installEventFilter(this);
    // The verdict watch may outlive the speech, as the window goes.
    const QPointer<TableSpeech> self(this);
    verdict_.Subscribe([self](const VerdictNews& news) {
        if (self)
            self->VerdictKnown(news);
    });
    verdict_.OnNote([self](const QString& note) {
        if (self)
            self->Say(note);
    });
}

void TableSpeech::Changed(const model::Change& change) {
    // Done before the reader check, so that a verdict said on the old table cannot silence the
    // same text on the new one.
    if (NewTable(change.what))
        saidVerdict_.clear();
    if (!toolkit::AccessibilityActive())
        return;
    switch (change.what) {
    case model::What::CardDealt:
    case model::What::CardTaken:
    case model::What::CardPutBack:
        Rename(change.pile);
        break;
    case model::What::MoveMade:
    case model::What::MoveUndone:
    case model::What::MoveRedone:
        Rename(change.move.From);
        Rename(change.move.To);
        break;
    default:
        RenameAll();
        break;
    }
    Say(Announcement(change));
}

// Said because the verdict changed; the same verdict again after a move is not news.
void TableSpeech::VerdictKnown(const VerdictNews& news) {
    if (!toolkit::AccessibilityActive())
        return;
    const QString text = VerdictWatch::TextOf(news);
    if (text == saidVerdict_)
        return;
    // Remembered even while the verdict is hidden, so showing it later does not make the same text
    // news.
    saidVerdict_ = text;
    if (verdict_.Shown())
        Say(text);
}

void TableSpeech::Hinted(int from, int to) {
    if (toolkit::AccessibilityActive())
        Say(HintAnnouncement(controls_.model(), from, to));
}

void TableSpeech::ReadTable() {
    if (toolkit::AccessibilityActive())
        Say(SpokenTable(controls_.model()));
}

void TableSpeech::ReadStanding() {
    if (!toolkit::AccessibilityActive())
        return;
    const QString verdict = verdict_.Shown() ? verdict_.Text() : QString();
    const model::Table& table = controls_.model();
    Say(StandingAnnouncement(table.history.MoveCount, verdict, table.DealNumber));
}

void TableSpeech::Say(const QString& text) {
    announcer_.Announce(text);
}

void TableSpeech::SayNotice(const QString& text) {
    // A zero timer fires once control is back in the event loop, after the running change has been
    // told. With this object as context, the call is dropped if the speech is destroyed first.
    if (toolkit::AccessibilityActive())
        QTimer::singleShot(0, this, [this, text] { Say(text); });
}

int TableSpeech::FocusedPile() const {
    return keys_.FrameShown() && table_->hasFocus() ? keys_.FramedPile() : 0;
}

void TableSpeech::Rename(int pile) {
    if (model::IsPileNumber(pile))
        toolkit::SendAccessibilityEvent(controls_.Piles()[pile], QAccessible::NameChanged);
}

void TableSpeech::RenameAll() {
    for (int p = 1; p <= model::PileCount; ++p)
        Rename(p);
}

void TableSpeech::FocusPile(int pile) {
    // Show and Move can both report one pile: with focusSent_ at 4, a second report of 4 sends
    // nothing.
    if (pile == focusSent_)
        return;
    focusSent_ = pile;
    if (pile && toolkit::AccessibilityActive())
        toolkit::SendAccessibilityEvent(controls_.Piles()[pile], QAccessible::Focus);
}

bool TableSpeech::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::WindowActivate)
            WindowActivated();
    } else {
        FrameEvent(*event);
    }
    // False lets every watched event go on to its own widget.
    return false;
}

// The keyboard's frame shows, moves or hides: the accessible focus goes with it.
void TableSpeech::FrameEvent(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Show:
    case QEvent::Move:
        if (keys_.FrameShown())
            FocusPile(keys_.FramedPile());
        break;
    case QEvent::Hide:
        // Forgetting the pile makes the focus event go out again when the frame reappears on the
        // same one.
        focusSent_ = 0;
        break;
    default:
        break;
    }
}

void TableSpeech::WindowActivated() {
    // Without a reader the greeting stays unspent and waits for a later activation.
    if (greeted_ || !toolkit::AccessibilityActive())
        return;
    greeted_ = true;
    Say(FirstContact);
}
