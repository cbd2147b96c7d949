#pragma once

#include "FigureStyle.h"

#include <QPointF>

class QPainter;

namespace cardgen {

// Where the held things stand in the upper half of a panel, and the drawings of each. The
// arm and hand are drawn over them afterwards.
constexpr qreal kStaffX = 67;
constexpr QPointF kStaffHand(kStaffX, 57);
constexpr QPointF kRaisedHand(65, 48.5);

inline const QColor kSteel(214, 220, 232);
inline const QColor kWood(132, 84, 42);

// Long things, upright along the staff line.
void paintSceptre(QPainter& painter, const FigureStyle& style);
void paintAxe(QPainter& painter, const FigureStyle& style);
void paintSword(QPainter& painter, const FigureStyle& style);
void paintWand(QPainter& painter, const FigureStyle& style);
void paintTorch(QPainter& painter, const FigureStyle& style);
void paintHalberd(QPainter& painter, const FigureStyle& style);
void paintBow(QPainter& painter, const FigureStyle& style);
void paintLance(QPainter& painter, const FigureStyle& style);

// Small things, held up before the chest in the raised hand.
void paintOrb(QPainter& painter, const FigureStyle& style);
void paintRose(QPainter& painter, const FigureStyle& style);
void paintFan(QPainter& painter, const FigureStyle& style);
void paintTulip(QPainter& painter, const FigureStyle& style);

} // namespace cardgen
