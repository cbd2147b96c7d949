#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace solver {

// What floranty-solve prints for one line of its input: a shortest win ("win N: ..."),
// "lost", or "error: <reason>" for a line that is no table. Always one line of printable
// text: the reason shows control bytes and broken UTF-8 of the input escaped.
std::string AnswerLine(std::string_view line, const std::atomic<bool>& cancel);

} // namespace solver
