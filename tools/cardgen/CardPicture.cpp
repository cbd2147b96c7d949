#include "CardPicture.h"

#include "CardColours.h"
#include "CardPainter.h"
#include "Quantizer.h"

#include <set>

namespace cardgen {

namespace {

// The strip of a card that a fanned pile shows of every card but the top one.
constexpr int kFanStrip = 20;

// The suit's own colours keep palette entries of their own. The figure cards have far more
// colours than their palettes hold, so there every colour of the strip keeps its own entry
// too: their index comes out as crisp as on the pip cards and no colour of the figure creeps
// into the strip.
QList<QRgb> exactColours(CardId card, const QImage& face, int scale) {
    QList<QRgb> exact = colours::keyColours(card.suit);
    if (!isFigure(card.rank)) {
        return exact;
    }
    std::set<QRgb> strip;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < kFanStrip * scale; ++x) {
            strip.insert(face.pixel(x, y));
        }
    }
    exact.append(QList<QRgb>(strip.begin(), strip.end()));
    return exact;
}

} // namespace

QImage indexedCard(CardId card, int scale) {
    const QImage face = renderCard(card, scale);
    return reduceToPalette(face, exactColours(card, face, scale));
}

} // namespace cardgen
