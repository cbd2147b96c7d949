/*
 * A pile control that reads its cards from the model and maps their numbers to card controls; it
 * holds references, so the table and the card array must outlive it.
 */
#include "Stolik.h"

TStolik::TStolik(const model::Table& table, const CardControls& cards, int number,
                 toolkit::ClientArea* parent)
    : toolkit::TShape(parent), table_(table), cards_(cards), number_(number) {}

TKarta* TStolik::Slot(int k) const {
    const int card = table_.Piles[number_].Slot[static_cast<std::size_t>(k)];
    return card ? cards_[card] : nullptr;
}

void TStolik::SetNormalLook() {
    SetBrushColor(toolkit::clWhite);
    SetPenColor(toolkit::clWhite);
    SetBrushStyle(toolkit::BrushStyle::DiagCross);
}

void TStolik::ShowCompleted() {
    SetPenColor(toolkit::clBlue);
    SetBrushStyle(toolkit::BrushStyle::Solid);
    SetBrushColor(toolkit::clBlue);
    BringToFront();
    // Painted while still solid, to make the flash visible. Only outline and style are reset
    // afterwards, so the hatch stays blue until SetNormalLook.
    Repaint();
    SetPenColor(toolkit::clWhite);
    SetBrushStyle(toolkit::BrushStyle::DiagCross);
}
