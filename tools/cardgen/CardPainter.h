#pragma once

#include "CardId.h"

#include <QImage>

class QPainter;

namespace cardgen {

constexpr int kCardWidth = 100;
constexpr int kCardHeight = 136;

// Paints the whole card in card units (0..100 x 0..136) with the painter's current transform.
void paintCardFace(QPainter& painter, CardId card);

// The card drawn at the given whole-number multiple of its normal size, fully opaque.
QImage renderCard(CardId card, int scale);

} // namespace cardgen
