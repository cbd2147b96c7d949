#pragma once

#include "CommandTarget.h"
#include "ReadableTable.h"
#include "dealing/DealDraws.h"
#include "showing/Game.h"
#include "table/StatusLine.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"
#include "toolkit/Timer.h"
#include "toolkit/WindowShown.h"

#include <memory>

class Assistant;
class GameRecord;
class KeyboardPlay;
class WinnableDealAhead;
class TableSpeech;
class QColorDialog;

namespace toolkit {
class Services;
}

// The main window: the toolbar with the game's commands and the status label, the two
// timers that drive the deal and the win celebration, and the table of cards and piles.
class TForm1 : public toolkit::TForm,
               private StatusLine,
               public CommandTarget,
               public ReadableTable {
public:
    // The shuffle draws from `draws`, or from the numbered deals' own generator when none
    // is given.
    explicit TForm1(toolkit::Services& services, model::ShuffleDraws* draws = nullptr);
    ~TForm1() override;

    // The game on the screen; the window hands each helper only the parts it uses.
    Game& game() { return game_; }
    const TableControls& controls() const override { return game_.controls(); }
    Assistant& assistant() override { return *assistant_; }
    KeyboardPlay& keyboard() { return *keyboard_; }
    // The player's record, once OpenRecord has made it (null before, and in tests).
    GameRecord* record() override { return record_.get(); }
    // After the opening window: takes up the record (its file opens now if it exists, else
    // with the first deal) and, with `bringBack`, lays out the game left open when the game
    // last closed.
    void OpenRecord(bool bringBack);
    TableSpeech* speech() const override { return speech_.get(); } // none while the window is built

    // Toolbar and hidden buttons, the status label, the timers and the colour dialog.
    QWidget* ToolBar1;
    toolkit::TButton* Rozdaj;
    toolkit::TButton* Button3;
    toolkit::TButton* Odtworz;
    toolkit::TButton* Zapisz;
    toolkit::TButton* KolorTla;
    toolkit::TButton* Button1;
    toolkit::TLabel* Label1;
    QLabel* RecordLabel;     // after a win "58 ruchów, najkrócej 49"; what the record says
    QLabel* DealNumberLabel; // "nr 123": the numbered deal in play, beside the verdict
    QLabel* VerdictLabel;    // the solver's verdict, at the right end of the toolbar strip
    QLabel* NoteLabel;       // a short note in the verdict's place, for a few seconds
    toolkit::TButton* Button2;
    toolkit::TTimer Timer;
    toolkit::TTimer Trozd;
    QColorDialog* ColorDialog1 = nullptr; // made when "Kolor tła" is first used

    void FormCreate();
    void RozdajClick();
    void Button3Click();
    void Button1Click();
    void KolorTlaClick();
    void OdtworzClick();
    void ZapiszClick();
    void Button2Click();
    void TimerTimer();
    void TrozdTimer();
    void KartaMouseDown(toolkit::TControl* sender, toolkit::MouseButton button,
                        toolkit::TShiftState shift, int x, int y);
    void KartaMouseMove(toolkit::TControl* sender, toolkit::TShiftState shift, int x, int y);
    void KartaMouseUp(toolkit::TControl* sender, toolkit::MouseButton button,
                      toolkit::TShiftState shift, int x, int y);
    void Shuffle();
    void SaveDeal();
    void RestoreDeal();

    // Beyond the toolbar: a numbered deal (Ctrl+D asks for the number, Ctrl+R deals the one
    // in play again), redo (Ctrl+Shift+Z, Ctrl+Y), only winnable deals for "Rozdaj" (W).
    void DealNumber(std::uint32_t dealNumber) override;
    void DealNumberClick() override;
    void RestartClick() override;
    void RedoClick() override;
    bool WinnableOnly() const { return winnableOnly_; }
    void SetWinnableOnly(bool on);
    // W: switches, and says in the verdict area which deals "Rozdaj" now draws.
    void ToggleWinnableOnly() override;
    // Says in the verdict area, for a few seconds, which deals "Rozdaj" now draws.
    void ShowWinnableOnly();
    void ShowDealNumber(std::uint32_t dealNumber);
    // V: shows or hides the verdict; hiding it is said in a note.
    void ToggleVerdict() override;
    // K: the window listing every key.
    void KeysClick() override;
    // Shift+F10 or the Menu key: the table's context menu, at the keyboard frame or in the
    // middle of the table in view.
    void ShowCommandMenu() override;

    QWidget& Window() override { return *this; }
    void ClickRozdaj() override { Rozdaj->click(); }
    void ClickCofnij() override { Button3->click(); }
    void ClickKolorTla() override { KolorTla->click(); }
    void ClickPomoc() override { Button1->click(); }
    const QWidget* TableArea() const override { return Client(); }

private:
    void CreateToolBar();
    void CreateTimers();
    void ConnectCommands();
    // A command from the toolbar first drops a card the player still holds.
    void EndDrag();
    void PaintTable(toolkit::TColor colour);
    void MatchToolbarText();
    // Tells the player, once, that a setting could not be stored.
    void SettingSaved(bool saved);

    void ShowStatus(const QString& text) override;
    // Each change of the game: the timers and "Cofnij" follow the phase, and a table the
    // player may think about has its verdict worked out again.
    void GameChanged(const model::Change& change);
    void PhaseChanged(model::Phase phase);

    toolkit::Services& services_;
    dealing::NumberedDealDraws dealDraws_;
    Game game_;
    model::Phase shownPhase_ = model::Phase::BeforeFirstDeal;
    std::unique_ptr<Assistant> assistant_;
    bool winnableOnly_ = false;
    std::unique_ptr<WinnableDealAhead> dealAhead_;
    std::unique_ptr<KeyboardPlay> keyboard_;
    std::unique_ptr<GameRecord> record_;
    std::unique_ptr<TableSpeech> speech_;
    QColor chosenColour_ = Qt::black; // what "Kolor tła" last returned; it opens on it
    bool settingsWarned_ = false;
    // Last, so that it goes first: hiding the window on the way out holds no timer that
    // is gone.
    toolkit::WindowShown shown_{*this};
};
