#include "Celebration.h"

#include "../table/Game.h"
#include "../table/StatusText.h"
#include "../toolkit/Services.h"
#include "../toolkit/Timer.h"
#include "Arc.h"

namespace celebration {

namespace {

void StartFlight(Game& game, TKarta& card) {
    CelebrationState& flight = game.celebration;
    card.BringToFront();
    flight.CelebStart = card.pos();
    flight.CelebTarget = HomePoint(game.CelebCard);
    const QPoint span = flight.CelebTarget - flight.CelebStart;
    flight.CelebFrames = FlightFrames(span.x(), span.y());
    game.CelebFrame = 1;
}

void FlyOneFrame(Game& game, TKarta& card) {
    const CelebrationState& flight = game.celebration;
    // No immediate repaint: the window shows the new place when it next paints.
    card.SetPosition(
        ArcPoint(flight.CelebStart, flight.CelebTarget, game.CelebFrame, flight.CelebFrames));
    ++game.CelebFrame;
}

// A channel moves by d only when it stays within 0..255.
int Drift(int channel, int d) {
    return channel + d >= 0 && channel + d <= 255 ? channel + d : channel;
}

void Flicker(Game& game) {
    TStolik& pile = *game.Piles[game.services.Random(15) + 1];
    pile.SetBrushStyle(toolkit::BrushStyle::Solid);
    const toolkit::TColor colour = toolkit::ColorToRGB(pile.BrushColor());
    const int red = Drift(toolkit::RedOf(colour), game.services.Random(61) - 30);
    const int green = Drift(toolkit::GreenOf(colour), game.services.Random(61) - 30);
    const int blue = Drift(toolkit::BlueOf(colour), game.services.Random(61) - 30);
    pile.SetBrushColor(toolkit::RGBColor(red, green, blue));
}

} // namespace

void TimerTimer(Game& game) {
    game.ShowStatus(WinText);
    TKarta& card = *game.Deck[game.CelebCard];
    if (game.CelebFrame == 0) {
        StartFlight(game, card);
    } else if (game.CelebFrame <= game.celebration.CelebFrames) {
        FlyOneFrame(game, card);
    } else {
        game.CelebCard = game.CelebCard % 52 + 1;
        game.CelebFrame = 0;
    }
    Flicker(game);
}

void Button2Click(Game& game) {
    for (TStolik* pile : game.Piles)
        pile->SetBrushColor(0x888888);
    game.form.Timer->SetEnabled(true);
}

} // namespace celebration
