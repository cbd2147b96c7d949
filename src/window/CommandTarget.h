#pragma once

#include <cstdint>

class Assistant;
class GameRecord;
class QWidget;
class TableSpeech;

// What the game's commands ask of the window they run in: the verbs behind their keys, the
// context menu and the toolbar. The toolbar's commands click their buttons, so that a
// disabled button stays inert.
class CommandTarget {
public:
    // The window the commands' shortcuts, menus and boxes belong to.
    virtual QWidget& Window() = 0;

    virtual void ClickRozdaj() = 0;
    virtual void ClickCofnij() = 0;
    virtual void ClickKolorTla() = 0;
    virtual void ClickPomoc() = 0;
    virtual void RedoClick() = 0;
    virtual void RestartClick() = 0;
    virtual void DealNumberClick() = 0;
    virtual void DealNumber(std::uint32_t dealNumber) = 0;
    virtual void ToggleWinnableOnly() = 0;
    virtual void ToggleVerdict() = 0;
    virtual void KeysClick() = 0;
    virtual void ShowCommandMenu() = 0;

    virtual Assistant& assistant() = 0;
    virtual TableSpeech* speech() const = 0;
    virtual GameRecord* record() = 0;

protected:
    ~CommandTarget() = default;
};
