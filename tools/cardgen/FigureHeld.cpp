/*
 * Draws a held thing and then the arm over it, picking the arm's pose by whether the thing is
 * long.
 */
#include "FigureHeld.h"

#include "FigureHeldParts.h"
#include "FigureParts.h"

namespace cardgen {

namespace {

constexpr QPointF kShoulder(66, 49);

// Lists the small things, so a value added to Held counts as long, and gets the staff pose, until
// it is named here.
bool isLong(Held held) {
    return held != Held::Orb && held != Held::Rose && held != Held::Fan && held != Held::Tulip;
}

void paintThing(QPainter& painter, const FigureStyle& style, Held held) {
    // Without a default label a compiler can warn when a value of Held has no case; such a value
    // would leave the arm holding nothing.
    switch (held) {
    case Held::Sceptre:
        return paintSceptre(painter, style);
    case Held::Axe:
        return paintAxe(painter, style);
    case Held::Sword:
        return paintSword(painter, style);
    case Held::Wand:
        return paintWand(painter, style);
    case Held::Torch:
        return paintTorch(painter, style);
    case Held::Halberd:
        return paintHalberd(painter, style);
    case Held::Bow:
        return paintBow(painter, style);
    case Held::Lance:
        return paintLance(painter, style);
    case Held::Orb:
        return paintOrb(painter, style);
    case Held::Rose:
        return paintRose(painter, style);
    case Held::Fan:
        return paintFan(painter, style);
    case Held::Tulip:
        return paintTulip(painter, style);
    }
}

} // namespace

void paintHeld(QPainter& painter, const FigureStyle& style, Held held, const QColor& sleeve) {
    paintThing(painter, style, held);
    if (isLong(held)) {
        paintArm(painter, style, sleeve, {kShoulder, QPointF(75, 60), kStaffHand});
    } else {
        paintArm(painter, style, sleeve, {kShoulder, QPointF(74, 59), kRaisedHand});
    }
}

} // namespace cardgen
