#pragma once

#include "model/Card.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace dealfile {

inline constexpr std::uint8_t DealMark = 0x00;
inline constexpr std::uint8_t EndMark = 0xFF;

// What "konfig.cfg" holds: the table colour and, when a game was in play, the card
// numbers of Deck[52] down to Deck[1].
struct DealFileContents {
    std::int32_t colour = 0; // the table colour, 0x00BBGGRR
    std::optional<std::array<std::uint8_t, model::CardCount>> cards;
};

// The file's bytes: the colour (4 bytes, little-endian), then either the end mark alone
// or the deal mark, the 52 card numbers and the end mark.
QByteArray FormatDealFile(const DealFileContents& contents);

struct ParseResult {
    std::optional<DealFileContents> contents;
    QString error; // why the file cannot be laid out, when contents is empty
};

// Reads and checks a whole file before anything of it is used: a file too short for its
// form, a byte that is no card number 1..52 or a card given twice rejects it as a whole.
// After the end mark in place of a deal mark, further bytes are ignored; the end mark
// after the cards is not needed.
ParseResult ParseDealFile(const QByteArray& bytes);

} // namespace dealfile
