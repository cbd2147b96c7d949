#pragma once

#include <functional>

class Game;
class VerdictWatch;

// The way back: "Cofnij" again and again, to the last table that could still be won. It
// waits for the verdict when that is still being worked out, and forgets about it when
// the table changes first. A table that can be won stays as it is.
class WayBack {
public:
    // `undo` takes one move back as "Cofnij" does.
    WayBack(Game& game, VerdictWatch& verdict, std::function<void()> undo);

    void Go();

private:
    void GoBackTo(int moveCount);

    Game& game_;
    VerdictWatch& verdict_;
    std::function<void()> undo_;
};
