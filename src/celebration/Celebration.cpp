/*
 * Runs the win celebration as a small state machine that takes one step per call and keeps its
 * place in CelebrationState. After ShowWin has reset it, AdvanceCelebration spends one tick
 * starting a flight, one on each frame and one passing to the next card. A pile is recoloured on
 * every tick, whichever step was taken.
 */
#include "Celebration.h"

#include "Arc.h"
#include "CelebrationState.h"
#include "table/StatusLine.h"
#include "table/StatusText.h"
#include "toolkit/Services.h"

namespace celebration {

namespace {

constexpr toolkit::TColor WonPileColour = 0xAAAAAA;

void StartFlight(CelebrationState& flight, TKarta& card) {
    card.BringToFront();
    flight.CelebStart = card.pos();
    flight.CelebTarget = HomePoint(flight.CelebCard);
    const QPoint span = flight.CelebTarget - flight.CelebStart;
    // At least 1, which ArcPoint relies on when it divides by it.
    flight.FlightLength = FlightFrames(span.x(), span.y());
    flight.CelebFrame = 1;
}

void FlyOneFrame(TKarta& card, CelebrationState& flight) {
    // No immediate repaint: the window shows the new place when it next paints.
    card.SetPosition(
        ArcPoint(flight.CelebStart, flight.CelebTarget, flight.CelebFrame, flight.FlightLength));
    // After the last frame this is FlightLength + 1, which sends the next tick to the branch that
    // changes cards.
    ++flight.CelebFrame;
}

// A channel moves by d only when it stays within 0..255.
int Drift(int channel, int d) {
    // A step too far is dropped, not clamped: 250 with d = 10 stays 250.
    return channel + d >= 0 && channel + d <= 255 ? channel + d : channel;
}

void Flicker(const PileControls& piles, toolkit::Services& services) {
    TStolik& pile = *piles[services.Random(PileCount) + 1];
    pile.SetBrushStyle(toolkit::BrushStyle::Solid);
    const toolkit::TColor colour = toolkit::ColorToRGB(pile.BrushColor());
    const int red = Drift(toolkit::RedOf(colour), services.Random(61) - 30);
    const int green = Drift(toolkit::GreenOf(colour), services.Random(61) - 30);
    const int blue = Drift(toolkit::BlueOf(colour), services.Random(61) - 30);
    pile.SetBrushColor(toolkit::RGBColor(red, green, blue));
}

} // namespace

void ShowWin(const PileControls& piles, CelebrationState& flight) {
    for (TStolik* pile : piles) {
        pile->SendToBack();
        pile->SetBrushColor(WonPileColour);
    }
    flight.CelebCard = 1;
    // Zero makes the next tick call StartFlight, which replaces the start, target and length of
    // any earlier flight.
    flight.CelebFrame = 0;
}

void AdvanceCelebration(const TableControls& table, CelebrationState& flight,
                        toolkit::Services& services, StatusLine& status) {
    status.ShowStatus(WinText);
    TKarta& card = table.DeckCard(flight.CelebCard);
    if (flight.CelebFrame == 0) {
        StartFlight(flight, card);
    } else if (flight.CelebFrame <= flight.FlightLength) {
        FlyOneFrame(card, flight);
    } else {
        // Card 51 gives 52, and card 52 gives 52 % 52 + 1 = 1.
        flight.CelebCard = flight.CelebCard % CardCount + 1;
        flight.CelebFrame = 0;
    }
    Flicker(table.Piles(), services);
}

void GreyAllPiles(const PileControls& piles) {
    for (TStolik* pile : piles)
        pile->SetBrushColor(0x888888);
}

} // namespace celebration
