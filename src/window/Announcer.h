#pragma once

#include <QObject>
#include <QString>
#include <array>

class SpokenNotification;
class QAccessibleInterface;
class QWidget;

// The one road by which the game speaks to a screen reader: each sentence is the name of a
// notification that appears, which a screen reader says at once ("powiadomienie dama kier
// na stos 14"). Names and descriptions of the table's objects only ever say what is true
// now; what happens is said here and nowhere else.
//
// A screen reader asks for the notification's name when it gets to the event, which may be
// after the next sentence has been said: each sentence is the name of a notification of its
// own, taken in turn from a few, so a sentence stays readable until several more have come.
class Announcer {
public:
    explicit Announcer(QWidget* window);

    // Says `text` now, when a screen reader listens; nothing is done otherwise.
    void Announce(const QString& text);

private:
    static constexpr int Slots = 8;

    QWidget* window_;
    std::array<SpokenNotification*, Slots> notes_{};
    int next_ = 0;
};

// The accessible side of a notification the announcer made, for the accessibility factory;
// null for any other object.
QAccessibleInterface* AnnouncementInterface(QObject* object);
