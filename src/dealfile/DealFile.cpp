#include "DealFile.h"

#include "DealFileFormat.h"
#include "play/Placing.h"
#include "table/Game.h"
#include "table/StatusText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

namespace dealfile {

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
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return ParseDealFile(bytes).contents;
}

// Takes every card off the table and stops whatever runs, so the restored deal finds
// empty piles: no pile overfills and no card lies on two piles.
void ClearTable(Game& game) {
    game.model.Clear();
    for (TStolik* pile : game.Piles)
        pile->SetNormalLook();
}

void LayOut(Game& game, const std::array<std::uint8_t, CardCount>& cards) {
    ClearTable(game);
    game.model.phase = model::Phase::Playing;
    game.AnnouncePhase();
    for (int n = CardCount; n >= 1; --n) {
        model::Table& table = game.model;
        const int i = table.DeckIndexOf(cards[static_cast<std::size_t>(CardCount - n)]);
        std::swap(table.Deck[i], table.Deck[n]);
        play::PlaceCard(game, game.DeckCard(n), (n - 1) / model::PileCapacity + 1);
        game.DeckCard(n).Repaint();
    }
    // The placements came from no pile: nothing of them can be taken back.
    game.model.history.MoveCount = 0;
    game.ShowStatus(DealText);
}

} // namespace

void SaveDeal(Game& game) {
    DealFileContents contents;
    contents.colour = game.TableColour();
    if (game.InputEnabled()) {
        std::array<std::uint8_t, CardCount> cards{};
        for (int i = CardCount; i >= 1; --i)
            cards[static_cast<std::size_t>(CardCount - i)] = game.model.Deck[i];
        contents.cards = cards;
    }
    QSaveFile file(QString::fromLatin1(DealFileName));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(FormatDealFile(contents));
    file.commit();
}

void RestoreDeal(Game& game) {
    const std::optional<DealFileContents> contents = ReadDealFile();
    if (!contents)
        return;
    game.SetTableColour(contents->colour);
    if (contents->cards) {
        LayOut(game, *contents->cards);
        game.Tell(model::What::TableRestored);
    }
}

} // namespace dealfile
