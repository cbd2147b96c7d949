#pragma once

#include "model/DealNumber.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// The deal number a test tool is given as its one argument, or nothing when there is none
// or it is not a number from 1 to 4294967295.
inline std::optional<std::uint32_t> DealArgument(int argc, char** argv) {
    const std::string_view text = argc == 2 ? argv[1] : "";
    std::uint32_t dealNumber = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), dealNumber);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        dealNumber < model::FirstDealNumber)
        return std::nullopt;
    return dealNumber;
}
