#pragma once

#include "Moves.h"
#include "StepKind.h"

#include <optional>

class Dice;
class Hand;
class TestTable;

// How the random player steers itself into the rarer states. Now and then it deals an
// order known to win and then leans on good moves (a campaign) until the game is won; it
// picks moves that gather cards of one rank; and it finds a card that can go to and fro,
// to fill the move history to its limit.
class Strategy {
public:
    // `steering` scales how often the known winning deal is dealt and the history filled.
    Strategy(TestTable& table, Dice& dice, Hand& hand, Mover& mover, double steering);

    // The kind of step `step` takes, as likely as the moment makes it.
    StepKind PickStep(long long step);
    // Plays a good move when the game is in play; true when one was played.
    bool PlayGoodMove();
    // Deals the known winning order and starts a campaign to play it out.
    void DealWinnable(long long step);
    // The game is won: the campaign is over.
    void EndCampaign() { campaignUntil_ = -1; }
    // A legal move whose card may come back onto the card beneath it, completing a set on
    // neither pile.
    std::optional<Move> ReturnableMove();

private:
    std::optional<Move> GoodMove();

    TestTable& table_;
    Dice& dice_;
    Hand& hand_;
    Mover& mover_;
    double steering_;
    long long campaignUntil_ = -1; // steps up to which play leans on good moves
};
