#pragma once

#include "BenchServices.h"
#include "window/Unit1.h"

#include <QPoint>
#include <array>
#include <memory>

// The real main window on bench services, shown and exposed, with quick set-up steps that
// run with pauses skipped and timers fired by hand; each step leaves the services as it
// found them.
class BenchTable {
public:
    BenchTable();
    ~BenchTable();

    BenchServices services;
    std::unique_ptr<TForm1> form;

    Game& game() { return form->game(); }

    // Arranges the next shuffle so that Deck holds these card numbers, Deck[1] first.
    void ScriptShuffleTo(const std::array<int, 52>& cardNumbers);
    // "Rozdaj" run to the last landing at once.
    void QuickDeal();
    // Deals every pile four cards of one rank and wins by moving each pile's top card to
    // pile 14 and back (26 moves), which starts the celebration.
    void QuickWin();
    // Lets the window paint whatever is pending.
    static void Settle(int milliseconds = 50);
};

// Median of a list of samples (the mean of the middle two for an even count).
double Median(std::vector<double> samples);
