#pragma once

#include <QDialog>

// "Klawisze": every key of the game and what it does, in a window of its own with a close
// button (no maximise button: there is nothing to gain from a bigger list).
class KeysWindow : public QDialog {
public:
    explicit KeysWindow(QWidget* parent);
};
