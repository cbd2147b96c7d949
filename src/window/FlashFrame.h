#pragma once

#include <QWidget>

// A bright outline over a card or a pile that lets the mouse through: the hint shows the
// card to move and the pile it goes to with two of them.
class FlashFrame : public QWidget {
    Q_OBJECT

public:
    explicit FlashFrame(QWidget* parent);
    void Cover(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
};
