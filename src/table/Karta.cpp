/*
 * Ties a picture control to one card of a table it only references.
 */
#include "Karta.h"

TKarta::TKarta(const model::Table& table, int number, toolkit::ClientArea* parent)
    : toolkit::TImage(parent), table_(table), number_(number) {}
