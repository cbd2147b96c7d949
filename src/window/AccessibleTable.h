#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The table as a screen reader sees it: one object, "Stół", whose children are the fifteen
// piles, each named with its place, its cards and its state, and whose cards are the
// pile's children, named "dama kier". The game's other controls on the table (the focus
// frame, the hint's outlines) are not among them. A name says only what is true now, and
// nothing on the table has a description: what happens is said by the announcer's
// notifications, which the factory makes too.
//
// Made by a factory only when a screen reader asks for an object, so a game played without
// one builds none of them.
QAccessibleInterface* TableAccessibleFactory(const QString& className, QObject* object);
void InstallTableAccessibility();
