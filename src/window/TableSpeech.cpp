#include "TableSpeech.h"

#include "FocusFrame.h"
#include "KeyboardPlay.h"
#include "table/Announcements.h"
#include "table/Game.h"
#include "table/SpokenNames.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {

constexpr int VerdictWatchInterval = 200;
constexpr int SpeechPace = 300;

void Notify(QObject* object, QAccessible::Event what) {
    QAccessibleEvent event(object, what);
    QAccessible::updateAccessibility(&event);
}

} // namespace

TableSpeech::TableSpeech(Game& game, const KeyboardPlay& keys, QWidget* table, QLabel* verdict,
                         toolkit::Services& services)
    : game_(game), keys_(keys), table_(table), verdict_(verdict),
      verdictWatch_(services, VerdictWatchInterval), pace_(services, SpeechPace) {
    verdictWatch_.OnTimer = [this] { WatchVerdict(); };
    pace_.OnTimer = [this] { SayNext(); };
    for (FocusFrame* frame : table_->findChildren<FocusFrame*>(Qt::FindDirectChildrenOnly))
        frame->installEventFilter(this);
    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(QAccessible::isActive());
}

TableSpeech::~TableSpeech() {
    QAccessible::removeActivationObserver(this);
}

// The verdict is worked out on a thread of its own and shown when ready: while a screen
// reader listens, the label is looked at a few times a second and a new verdict is said.
void TableSpeech::accessibilityActiveChanged(bool active) {
    if (verdict_)
        shownVerdict_ = verdict_->text();
    verdictWatch_.SetEnabled(active);
}

void TableSpeech::WatchVerdict() {
    if (!verdict_ || verdict_->text() == shownVerdict_)
        return;
    shownVerdict_ = verdict_->text();
    if (!shownVerdict_.isEmpty() && !verdict_->isHidden())
        Say(shownVerdict_);
}

void TableSpeech::Changed(const model::Change& change) {
    if (!QAccessible::isActive())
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

void TableSpeech::Hinted(int from, int to) {
    if (QAccessible::isActive())
        Say(HintAnnouncement(game_.model(), from, to));
}

void TableSpeech::ReadTable() {
    Say(SpokenTable(game_.model()));
}

void TableSpeech::ReadStanding() {
    const QString verdict = verdict_ && !verdict_->isHidden() ? verdict_->text() : QString();
    Say(StandingAnnouncement(game_.MoveCount(), verdict, game_.model().DealNumber));
}

int TableSpeech::FocusedPile() const {
    return keys_.FrameShown() && table_->hasFocus() ? keys_.FramedPile() : 0;
}

void TableSpeech::Say(const QString& text) {
    if (text.isEmpty())
        return;
    if (!QAccessible::isActive()) {
        SayNow(text);
        return;
    }
    waiting_.push_back(text);
    if (!pace_.Enabled())
        SayNext();
}

void TableSpeech::SayNext() {
    if (waiting_.empty()) {
        pace_.SetEnabled(false);
        return;
    }
    SayNow(waiting_.front());
    waiting_.pop_front();
    pace_.SetEnabled(true);
}

void TableSpeech::SayNow(const QString& text) {
    said_ = text;
    const int pile = FocusedPile();
    QObject* on = pile ? static_cast<QObject*>(game_.Piles()[pile]) : table_;
    saidOn_.insert(on, text);
    if (QAccessible::isActive())
        Notify(on, QAccessible::DescriptionChanged);
}

void TableSpeech::Rename(int pile) {
    if (model::IsPileNumber(pile))
        Notify(game_.Piles()[pile], QAccessible::NameChanged);
}

void TableSpeech::RenameAll() {
    for (int p = 1; p <= model::PileCount; ++p)
        Rename(p);
}

void TableSpeech::FocusPile(int pile) {
    if (pile == focusSent_)
        return;
    focusSent_ = pile;
    if (pile && QAccessible::isActive())
        Notify(game_.Piles()[pile], QAccessible::Focus);
}

// The keyboard's frame shows, moves or hides: the accessible focus goes with it.
bool TableSpeech::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
        if (keys_.FrameShown())
            FocusPile(keys_.FramedPile());
        break;
    case QEvent::Hide:
        focusSent_ = 0;
        break;
    default:
        break;
    }
    return false;
}
