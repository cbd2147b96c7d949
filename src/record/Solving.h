#pragma once

#include "Result.h"

#include "model/Replay.h"

#include <atomic>
#include <optional>
#include <vector>

namespace record {

// A shortest win from the deal of `deck`, in moves; empty when the deal cannot be won or
// the search was cancelled (`cancelled` says which), or `deck` is not the 52 cards.
std::optional<int> ShortestFromDeal(const model::DeckCards& deck, const std::atomic<bool>& cancel,
                                    bool* cancelled = nullptr);

// What the solver says of a game played from `deck` through `steps`: whether the deal
// and the table it was left on can be won, and after which move it was lost. Empty when
// cancelled, when `deck` is not the 52 cards or when the steps do not replay.
std::optional<SolvedGame> SolveGame(const model::DeckCards& deck,
                                    const std::vector<model::PlayedStep>& steps,
                                    const std::atomic<bool>& cancel);

} // namespace record
