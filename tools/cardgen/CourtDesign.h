#pragma once

#include "CardId.h"

namespace cardgen {

// What a jack, queen or king holds. Every court card of the deck holds its own.
enum class Held {
    Sceptre,
    Axe,
    Orb,
    Sword,
    Rose,
    Fan,
    Tulip,
    Wand,
    Torch,
    Halberd,
    Bow,
    Lance,
};

struct CourtDesign {
    Held held;
    bool mirrored; // drawn turned the other way, holding with the other hand
};

CourtDesign courtDesign(CardId card);

} // namespace cardgen
