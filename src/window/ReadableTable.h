#pragma once

class QWidget;
class TableControls;
class TableSpeech;

// What the screen reader's view of the table reads from the window the table lies in.
class ReadableTable {
public:
    // The cards and piles on the table, and the model they show.
    virtual const TableControls& controls() const = 0;
    virtual TableSpeech* speech() const = 0;
    // The client area the cards and piles lie on.
    virtual const QWidget* TableArea() const = 0;

protected:
    ~ReadableTable() = default;
};
