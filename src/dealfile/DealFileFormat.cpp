/*
 * Turns the deal file's contents into bytes and back, without touching the disk. Parsing goes from
 * the front and checks the length before each part it reads, so a short file is rejected and not
 * read past its end.
 */
#include "DealFileFormat.h"

#include <bitset>

namespace dealfile {

namespace {

constexpr int ColourSize = 4;
constexpr int CardsOffset = ColourSize + 1;
// 4 + 1 + 52 = 57 bytes; the closing end mark that FormatDealFile writes as the 58th is not
// counted.
constexpr int DealSize = CardsOffset + model::CardCount;

std::int32_t ReadColour(const QByteArray& bytes) {
    std::uint32_t value = 0;
    // Starts at the highest byte, so 10 20 30 00 becomes 0x00302010. The cast to an unsigned byte
    // stops a char of 0x80 or more from spreading its sign over the other bytes.
    for (int i = ColourSize - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

ParseResult Rejected(const QString& why) {
    return {std::nullopt, why};
}

} // namespace

QByteArray FormatDealFile(const DealFileContents& contents) {
    QByteArray bytes;
    const auto colour = static_cast<std::uint32_t>(contents.colour);
    for (int i = 0; i < ColourSize; ++i)
        bytes.append(static_cast<char>((colour >> (8 * i)) & 0xFF));
    if (contents.cards) {
        bytes.append(static_cast<char>(DealMark));
        for (std::uint8_t number : *contents.cards)
            bytes.append(static_cast<char>(number));
    }
    bytes.append(static_cast<char>(EndMark));
    return bytes;
}

ParseResult ParseDealFile(const QByteArray& bytes) {
    if (bytes.size() < CardsOffset)
        return Rejected(QStringLiteral("the file is shorter than a colour and a mark"));
    DealFileContents contents;
    contents.colour = ReadColour(bytes);
    if (static_cast<std::uint8_t>(bytes[ColourSize]) == EndMark)
        return {contents, {}};
    if (bytes.size() < DealSize)
        return Rejected(QStringLiteral("the deal in the file is cut short"));
    std::array<std::uint8_t, model::CardCount> cards{};
    // Indexed by card number, so 53 bits are needed for 1..52 and bit 0 stays unused.
    std::bitset<53> seen;
    for (int i = 0; i < model::CardCount; ++i) {
        const auto number = static_cast<std::uint8_t>(bytes[CardsOffset + i]);
        // Has to come before seen.test, which throws for a number beyond the set.
        if (number < 1 || number > model::CardCount)
            return Rejected(QStringLiteral("byte %1 is not a card number").arg(CardsOffset + i));
        if (seen.test(number))
            return Rejected(QStringLiteral("card %1 is given twice").arg(number));
        seen.set(number);
        cards[static_cast<std::size_t>(i)] = number;
    }
    // 52 different numbers within 1..52 are the whole pack, so no separate check for missing cards
    // is needed.
    contents.cards = cards;
    return {contents, {}};
}

} // namespace dealfile
