/*
 * Carries the table colour and the deal between the game and a file, leaving the byte layout to
 * FormatDealFile and ParseDealFile. Both directions give up silently when the file cannot be
 * opened.
 */
#include "DealFile.h"

#include "DealFileFormat.h"
#include "model/GameController.h"
#include "model/Restore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace dealfile {

using model::CardCount;

const char* const DealFileName = "konfig.cfg";

namespace {

std::optional<DealFileContents> ReadDealFile() {
    const QFileInfo info(QString::fromLatin1(DealFileName));
    if (!info.isFile())
        return std::nullopt; // missing, or a directory of that name
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // After a failed read readAll may return only part of the data or none, so the error has to be
    // asked for.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return ParseDealFile(bytes).contents;
}

// The file holds Deck[52] first.
void LayOut(model::GameController& controller, const std::array<std::uint8_t, CardCount>& cards) {
    // Turns the order round: deck[0], which is Deck[1], comes from cards[51], the last card in the
    // file.
    std::array<std::uint8_t, CardCount> deck{};
    for (int n = 1; n <= CardCount; ++n)
        deck[static_cast<std::size_t>(n - 1)] = cards[static_cast<std::size_t>(CardCount - n)];
    controller.Restore(model::LaidOutDeal(deck));
}

} // namespace

void SaveDeal(const model::Table& table, toolkit::TColor colour) {
    DealFileContents contents;
    contents.colour = colour;
    // Otherwise cards stays empty, and restoring such a file paints the table but leaves the game
    // as it is.
    if (table.InputEnabled()) {
        std::array<std::uint8_t, CardCount> cards{};
        for (int i = CardCount; i >= 1; --i)
            cards[static_cast<std::size_t>(CardCount - i)] = table.Deck[i];
        contents.cards = cards;
    }
    QSaveFile file(QString::fromLatin1(DealFileName));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(FormatDealFile(contents));
    // Until this call the old file is untouched; after a failed write it discards the new one.
    file.commit();
}

void RestoreDeal(model::GameController& controller,
                 const std::function<void(toolkit::TColor)>& paintTable) {
    const std::optional<DealFileContents> contents = ReadDealFile();
    if (!contents)
        return;
    paintTable(contents->colour);
    if (contents->cards)
        LayOut(controller, *contents->cards);
}

} // namespace dealfile
