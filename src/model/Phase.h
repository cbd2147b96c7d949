#pragma once

namespace model {

// Where the game stands. Mouse play is on only while Playing.
enum class Phase {
    BeforeFirstDeal, // the program has just started
    Shuffling,       // "Rozdaj" lines the pack up in its new order
    Dealing,         // the deal flies the cards onto piles 1 to 13
    Playing,
    Won, // the thirteenth set is complete; the celebration runs until the next deal
};

} // namespace model
