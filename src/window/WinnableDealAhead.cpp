/*
 * Keeps one winnable deal number in stock. TryNext draws a number for the solver to judge, and
 * Judged either draws again or stores it and serves a waiting Take. searching_ stays set through
 * failed tries, so Start does not begin a second search.
 */
#include "WinnableDealAhead.h"

#include "DealChoice.h"
#include "QueuedPost.h"

WinnableDealAhead::WinnableDealAhead(toolkit::Services& services)
    : services_(services), service_(QueuedOn(this), WarnOfFailure()) {}

void WinnableDealAhead::Start() {
    if (ready_ || searching_)
        return;
    searching_ = true;
    TryNext();
}

void WinnableDealAhead::Take(std::function<void(std::uint32_t)> deal) {
    if (!ready_) {
        waiting_ = std::move(deal);
        Start();
        return;
    }
    const std::uint32_t number = *ready_;
    ready_.reset();
    // The stock is emptied and the next search begun before `deal` runs, so a Take made inside it
    // cannot get the same number.
    Start();
    deal(number);
}

// The number is drawn here, on the window's thread, where the services live.
void WinnableDealAhead::TryNext() {
    const std::uint32_t number = PickDealNumber(services_, false);
    service_.Run([this, number](const std::atomic<bool>& cancel) {
        const bool winnable = IsWinnableDeal(number, cancel);
        if (cancel)
            return solver::Service::Result();
        return solver::Service::Result([this, number, winnable] { Judged(number, winnable); });
    });
}

void WinnableDealAhead::Judged(std::uint32_t number, bool winnable) {
    if (!winnable) {
        TryNext();
        return;
    }
    searching_ = false;
    ready_ = number;
    if (auto deal = std::exchange(waiting_, nullptr))
        Take(std::move(deal));
}
