/*
 * Makes a sentence audible by turning it into the accessible name of a small QObject. Announce
 * writes the text into the next note of a ring and sends events about that note; when a reader
 * follows them, the accessibility factory calls AnnouncementInterface, which wraps the note. The
 * wrapper copies nothing and reads the text from the note at the moment it is asked.
 */
#include "Announcer.h"

#include "toolkit/Accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>
#include <QWindow>

// One notification: its sentence is its name.
class SpokenNotification : public QObject {
public:
    // The window is the QObject parent and deletes the note with itself. The Announcer holds plain
    // pointers and deletes none, so it must not announce once the window is gone.
    explicit SpokenNotification(QWidget* window) : QObject(window), window_(window) {}

    QWidget* Window() const { return window_; }
    const QString& Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }

private:
    QWidget* window_;
    QString text_;
};

namespace {

class AccessibleNotification : public QAccessibleObject {
public:
    explicit AccessibleNotification(SpokenNotification* note)
        : QAccessibleObject(note), note_(note) {}

    QWindow* window() const override { return note_->Window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(note_->Window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? note_->Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    SpokenNotification* note_;
};

} // namespace

Announcer::Announcer(QWidget* window) : window_(window) {}

// The notification is made the first time it is needed: without a screen reader, none is.
void Announcer::Announce(const QString& text) {
    if (text.isEmpty() || !toolkit::AccessibilityActive())
        return;
    SpokenNotification*& slot = notes_[static_cast<std::size_t>(next_)];
    // The index wraps from 7 to 0 with eight slots, so the ninth sentence overwrites the first. A
    // skipped announcement returns earlier and uses up no slot.
    next_ = (next_ + 1) % Slots;
    if (!slot)
        slot = new SpokenNotification(window_);
    slot->SetText(text);
    // The name changed first: a reader that keeps names drops the one it kept.
    toolkit::SendAccessibilityEvent(slot, QAccessible::NameChanged);
    // A reused note has already been shown, so it is hidden first to make the show that follows a
    // new appearance.
    toolkit::SendAccessibilityEvent(slot, QAccessible::ObjectHide);
    toolkit::SendAccessibilityEvent(slot, QAccessible::ObjectShow);
}

QAccessibleInterface* AnnouncementInterface(QObject* object) {
    auto* note = dynamic_cast<SpokenNotification*>(object);
    return note ? new AccessibleNotification(note) : nullptr;
}
