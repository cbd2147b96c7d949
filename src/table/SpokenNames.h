#pragma once

#include "model/Table.h"

#include <QString>

// What a screen reader says of the cards and piles, in Polish: "dama kier", "Stos 14: pusty".

// The card with this number (1..52), e.g. "dama kier" or "as trefl".
QString SpokenCardName(int card);

// "komplet asów" .. "komplet króli": four cards of the rank (1..13) on one pile.
QString SpokenSetName(int rank);

// The pile with its place, its cards bottom to top and its state, the top card said once:
// "Stos 5: dama kier, siódemka pik, dama trefl na wierzchu", "Stos 1: as trefl",
// "Stos 14: pusty", "Stos 3: komplet asów".
QString SpokenPileName(const model::Table& table, int pile);

// What lies on top of the pile alone: its top card, "pusty" or its completed set.
QString SpokenPileTop(const model::Table& table, int pile);

// The whole table at a glance: each pile's top, and the card in hand if one is held.
QString SpokenTable(const model::Table& table);
