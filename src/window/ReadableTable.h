#pragma once

class Game;
class QWidget;
class TableSpeech;

// What the screen reader's view of the table reads from the window the table lies in.
class ReadableTable {
public:
    virtual Game& game() = 0;
    virtual TableSpeech* speech() const = 0;
    // The client area the cards and piles lie on.
    virtual const QWidget* TableArea() const = 0;

protected:
    ~ReadableTable() = default;
};
