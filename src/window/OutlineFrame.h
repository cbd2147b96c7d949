#pragma once

#include <QColor>
#include <QWidget>

// An outline `thickness` pixels wide just outside a rectangle of the table, above
// everything on it, that lets the mouse through: `fill` between two lines of `edge`, so
// that one of the two colours stands out on any table colour and on any card.
class OutlineFrame : public QWidget {
    Q_OBJECT

public:
    OutlineFrame(QWidget* parent, int thickness, QColor fill, QColor edge);
    void Surround(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int thickness_;
    QColor fill_;
    QColor edge_;
};
