#include "Karta.h"

#include "../play/Pickup.h"
#include "../play/Placing.h"

TKarta::TKarta(Game& game, QWidget* parent) : toolkit::TImage(parent), game_(game) {}

void TKarta::NaStol(int target) {
    play::PlaceCard(game_, *this, target);
}

void TKarta::ZeStolu(int pile) {
    play::TakeTopCard(game_, pile);
}
