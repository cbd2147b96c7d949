#pragma once

#include <functional>

class VerdictWatch;

namespace model {
struct Table;
}

// The way back: "Cofnij" again and again, to the last table that could still be won. It
// waits for the verdict when that is still being worked out, and forgets about it when
// the table changes first. A table that can be won stays as it is.
class WayBack {
public:
    // `table` is the model of the game in view; `undo` takes one move back as "Cofnij" does.
    WayBack(const model::Table& table, VerdictWatch& verdict, std::function<void()> undo);

    void Go();

private:
    void GoBackTo(int moveCount);

    const model::Table& table_;
    VerdictWatch& verdict_;
    std::function<void()> undo_;
};
