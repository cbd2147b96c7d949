/*
 * Shows a hint by blinking two frames, one over a card and one over a pile. Hint asks for a
 * shortest win and passes its first move to Flash, which places the frames and starts the timer.
 * Tick then blinks them until the count runs out.
 */
#include "HintFlash.h"

#include "FlashFrame.h"
#include "ShortestWins.h"
#include "VerdictWatch.h"
#include "table/TableControls.h"

namespace {

constexpr int FlashTicks = 7; // on, off, on, off, on, off, on: about a second
constexpr int FlashInterval = 150;

} // namespace

HintFlash::HintFlash(const TableControls& controls, QWidget* client, ShortestWins& wins,
                     VerdictWatch& verdict, toolkit::Services& services)
    : controls_(controls), wins_(wins), verdict_(verdict), cardFrame_(new FlashFrame(client)),
      pileFrame_(new FlashFrame(client)), timer_(services, FlashInterval) {
    timer_.OnTimer = [this] { Tick(); };
}

void HintFlash::Hint() {
    wins_.Find([this](const std::vector<solver::Move>& moves) {
        if (moves.empty()) {
            verdict_.ShowNote(QStringLiteral("Bez wyjścia: nie ma podpowiedzi"));
            return;
        }
        Flash(moves.front());
    });
}

// A card the player holds is the top card of the pile it came from.
void HintFlash::Flash(const solver::Move& move) {
    const bool held = controls_.DragCard() && controls_.model().SourcePile == move.from;
    const TKarta* card = held ? controls_.DragCard() : controls_.Piles()[move.from]->TopCard();
    // An empty pile has no top card to frame, so nothing flashes.
    if (!card)
        return;
    if (OnFlash)
        OnFlash(move.from, move.to);
    cardFrame_->Cover(card->geometry());
    pileFrame_->Cover(controls_.Piles()[move.to]->geometry());
    // A hint asked for during a flash starts the count afresh.
    ticks_ = 0;
    cardFrame_->show();
    pileFrame_->show();
    timer_.SetEnabled(true);
}

void HintFlash::Tick() {
    ++ticks_;
    // Shown at count 0, the frames go off at 1, on at 2, and so on to 6; at 7 they are hidden and
    // the timer stops.
    const bool on = ticks_ % 2 == 0 && ticks_ < FlashTicks;
    cardFrame_->setVisible(on);
    pileFrame_->setVisible(on);
    if (ticks_ >= FlashTicks)
        timer_.SetEnabled(false);
}
