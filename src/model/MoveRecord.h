#pragma once

#include <cstdint>

namespace model {

// One move of the history: the card of rank Rank went from pile From to pile To.
struct TMoveRecord {
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::int32_t Rank = 0;
    bool operator==(const TMoveRecord&) const = default;
};

} // namespace model
