#pragma once

#include "solver/Service.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

namespace toolkit {
class Services;
}

// The next deal "Rozdaj" draws when only winnable deals are wanted, found on the solver's
// thread ahead of time: fresh numbers are drawn one by one until the solver finds one
// that can be won, and that one waits for the next "Rozdaj". So the window never waits.
class WinnableDealAhead : public QObject {
public:
    explicit WinnableDealAhead(toolkit::Services& services);

    // Starts finding one, unless one is ready or being found.
    void Start();
    // Hands the number found to `deal`: now when it is ready, else as soon as it is found
    // (a later Take replaces the earlier). Then the next one is looked for.
    void Take(std::function<void(std::uint32_t)> deal);

private:
    void TryNext();
    void Judged(std::uint32_t number, bool winnable);

    toolkit::Services& services_;
    std::optional<std::uint32_t> ready_;
    bool searching_ = false;
    std::function<void(std::uint32_t)> waiting_;
    solver::Service service_; // last: its thread ends before the members it reaches
};
