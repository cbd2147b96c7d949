// Feeds arbitrary bytes to the deal file reader: it must never read out of bounds, and
// whatever it accepts must be a whole, valid deal that writes back to the bytes it read.
#include "dealfile/DealFileFormat.h"

#include <bitset>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const dealfile::ParseResult result = dealfile::ParseDealFile(bytes);
    if (!result.contents)
        return result.error.isEmpty() ? (std::abort(), 0) : 0;
    const dealfile::DealFileContents& contents = *result.contents;
    if (contents.cards) {
        std::bitset<53> seen;
        for (std::uint8_t number : *contents.cards) {
            if (number < 1 || number > 52 || seen.test(number))
                std::abort();
            seen.set(number);
        }
    }
    // Written back, the colour and the cards are the bytes that were read; any mark but
    // the end mark reads as a deal mark, and the end mark after the cards is never read.
    const QByteArray written = dealfile::FormatDealFile(contents);
    if (bytes.left(4) != written.left(4))
        std::abort();
    if (contents.cards ? bytes.mid(5, 52) != written.mid(5, 52)
                       : static_cast<std::uint8_t>(bytes[4]) != dealfile::EndMark)
        std::abort();
    return 0;
}
