#pragma once

#include "MoveRecord.h"
#include "OneBased.h"

#include <cstdint>

namespace model {

inline constexpr int MoveLimit = 200;

// The moves that can be taken back, oldest first; Moves[MoveCount] is the last.
struct History {
    OneBased<TMoveRecord, MoveLimit> Moves;
    std::int32_t MoveCount = 0;

    // Appends a move; when the history is full its oldest move gives way, so the last
    // MoveLimit moves can always be taken back.
    void Record(const TMoveRecord& move);
    const TMoveRecord* Last() const { return MoveCount > 0 ? &Moves[MoveCount] : nullptr; }
    bool operator==(const History&) const = default;
};

} // namespace model
