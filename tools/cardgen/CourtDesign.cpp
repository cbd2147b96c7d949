#include "CourtDesign.h"

#include <array>

namespace cardgen {

namespace {

// By suit (clubs, diamonds, hearts, spades), then jack, queen, king.
constexpr std::array<std::array<Held, 3>, 4> kHeld = {{
    {Held::Bow, Held::Tulip, Held::Orb},
    {Held::Halberd, Held::Fan, Held::Axe},
    {Held::Torch, Held::Rose, Held::Sceptre},
    {Held::Lance, Held::Wand, Held::Sword},
}};

} // namespace

CourtDesign courtDesign(CardId card) {
    const int suit = int(card.suit);
    // Neighbouring ranks face opposite ways, and so do the two red suits and the two dark
    // ones, so no two cards of one colour and rank share a facing.
    const bool mirrored = (suit + card.rank) % 2 == 1;
    return {kHeld[size_t(suit)][size_t(card.rank - kJack)], mirrored};
}

} // namespace cardgen
