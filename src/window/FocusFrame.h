#pragma once

#include <QWidget>

// The keyboard's place on the table: an outline round the framed pile that lets the mouse
// through. White between two black lines, so that one of the two stands out on any table
// colour the player may choose.
class FocusFrame : public QWidget {
    Q_OBJECT

public:
    explicit FocusFrame(QWidget* parent);
    // Puts the outline just outside `pile`, above everything on the table.
    void Surround(const QRect& pile);

    static constexpr int Thickness = 5;

protected:
    void paintEvent(QPaintEvent* event) override;
};
