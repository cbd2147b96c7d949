#pragma once

#include "CardId.h"

#include <QImage>

namespace cardgen {

// The card drawn at the given whole-number multiple of its normal size and reduced to its own
// palette of 256 colours, as it is stored.
QImage indexedCard(CardId card, int scale);

} // namespace cardgen
