// Feeds arbitrary bytes, line by line as floranty-solve reads them, to the solver's table
// reader: it must never read out of bounds, every answer is one line of printable text
// ("win ...", "lost" or "error: ..."), and a table it takes writes back to the line read.
#include "solver/AnswerLine.h"
#include "solver/PositionText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool Printable(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    return true;
}

void CheckLine(std::string_view line) {
    static const std::atomic<bool> never{false};
    const std::string answer = solver::AnswerLine(line, never);
    const bool known = answer.starts_with("win ") || answer == "lost" ||
                       (answer.starts_with("error: ") && answer.size() > 7);
    if (!known || !Printable(answer))
        std::abort();
    const solver::ParsedPosition parsed = solver::ParsePosition(line);
    if (parsed.error.empty()) {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (solver::FormatPosition(parsed.position) != line)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        CheckLine(input.substr(0, end));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
    return 0;
}
