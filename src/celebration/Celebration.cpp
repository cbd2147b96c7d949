#include "Celebration.h"

#include "Arc.h"
#include "table/Game.h"
#include "table/StatusText.h"
#include "toolkit/Services.h"

namespace celebration {

namespace {

void StartFlight(Game& game, TKarta& card) {
    CelebrationState& flight = game.celebration();
    card.BringToFront();
    flight.CelebStart = card.pos();
    flight.CelebTarget = HomePoint(flight.CelebCard);
    const QPoint span = flight.CelebTarget - flight.CelebStart;
    flight.FlightLength = FlightFrames(span.x(), span.y());
    flight.CelebFrame = 1;
}

void FlyOneFrame(TKarta& card, CelebrationState& flight) {
    // No immediate repaint: the window shows the new place when it next paints.
    card.SetPosition(
        ArcPoint(flight.CelebStart, flight.CelebTarget, flight.CelebFrame, flight.FlightLength));
    ++flight.CelebFrame;
}

// A channel moves by d only when it stays within 0..255.
int Drift(int channel, int d) {
    return channel + d >= 0 && channel + d <= 255 ? channel + d : channel;
}

void Flicker(Game& game) {
    TStolik& pile = *game.Piles()[game.services().Random(PileCount) + 1];
    pile.SetBrushStyle(toolkit::BrushStyle::Solid);
    const toolkit::TColor colour = toolkit::ColorToRGB(pile.BrushColor());
    const int red = Drift(toolkit::RedOf(colour), game.services().Random(61) - 30);
    const int green = Drift(toolkit::GreenOf(colour), game.services().Random(61) - 30);
    const int blue = Drift(toolkit::BlueOf(colour), game.services().Random(61) - 30);
    pile.SetBrushColor(toolkit::RGBColor(red, green, blue));
}

} // namespace

void AdvanceCelebration(Game& game) {
    game.ShowStatus(WinText);
    CelebrationState& flight = game.celebration();
    TKarta& card = game.DeckCard(flight.CelebCard);
    if (flight.CelebFrame == 0) {
        StartFlight(game, card);
    } else if (flight.CelebFrame <= flight.FlightLength) {
        FlyOneFrame(card, flight);
    } else {
        flight.CelebCard = flight.CelebCard % CardCount + 1;
        flight.CelebFrame = 0;
    }
    Flicker(game);
}

void GreyAllPiles(Game& game) {
    for (TStolik* pile : game.Piles())
        pile->SetBrushColor(0x888888);
}

} // namespace celebration
