#pragma once

#include "model/Change.h"
#include "model/Table.h"

#include <QString>
#include <cstdint>

// What a screen reader says when the game changes, short and in Polish: "dama kier na
// stos 14", "Cofnięto ruch 12: dama kier wraca na stos 5". Empty for a change not worth a
// word (a shuffle, each dealt card, a cleared table).
QString Announcement(const model::Change& change);

// The hint: which card to move to which pile, "Podpowiedź: dama kier na stos 14".
QString HintAnnouncement(const model::Table& table, int from, int to);

// Where the game stands: "Ruch 12. Bez wyjścia od ruchu 12. Rozdanie nr 123." The verdict
// is left out while there is none.
QString StandingAnnouncement(int moveNumber, const QString& verdict, std::uint32_t dealNumber);
