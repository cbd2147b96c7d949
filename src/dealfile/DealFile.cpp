#include "DealFile.h"

#include "../table/Game.h"
#include "../table/StatusText.h"
#include "../toolkit/Button.h"
#include "../toolkit/Form.h"
#include "../toolkit/Timer.h"
#include "DealFileFormat.h"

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
    game.form.Trozd->SetEnabled(false);
    game.form.Timer->SetEnabled(false);
    for (TStolik* pile : game.Piles) {
        pile->Count = 0;
        pile->Slot = {};
        pile->SetNormalLook();
    }
    for (TKarta* card : game.Deck) {
        card->PileNo = 0;
        card->Movable = false;
    }
    game.DragCard = nullptr;
    game.SourcePile = 0;
    game.CompletedSets = 0;
    game.MoveCount = 0;
    game.deal.DealIndex = 0;
}

int DeckIndexOf(Game& game, int cardNumber) {
    for (int i = 1; i <= CardCount; ++i)
        if (game.Deck[i]->Tag == cardNumber)
            return i;
    return 0;
}

void LayOut(Game& game, const std::array<std::uint8_t, 52>& cards) {
    ClearTable(game);
    game.InputEnabled = true;
    for (int n = 52; n >= 1; --n) {
        const int i = DeckIndexOf(game, cards[static_cast<std::size_t>(52 - n)]);
        std::swap(game.Deck[i], game.Deck[n]);
        game.Deck[n]->NaStol((n - 1) / 4 + 1);
        game.Deck[n]->Repaint();
    }
    // The placements came from no pile: nothing of them can be taken back.
    game.MoveCount = 0;
    game.ShowStatus(DealText);
    if (game.InputEnabled) // a deal of thirteen complete sets is won at once
        game.form.Button3->setEnabled(true);
}

} // namespace

void SaveDeal(Game& game) {
    DealFileContents contents;
    contents.colour = game.form.Form->Color();
    if (game.InputEnabled) {
        std::array<std::uint8_t, 52> cards{};
        for (int i = 52; i >= 1; --i)
            cards[static_cast<std::size_t>(52 - i)] = static_cast<std::uint8_t>(game.Deck[i]->Tag);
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
    game.form.Form->SetColor(contents->colour);
    if (contents->cards)
        LayOut(game, *contents->cards);
}

} // namespace dealfile
