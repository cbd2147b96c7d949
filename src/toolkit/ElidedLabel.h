#pragma once

#include <QLabel>

namespace toolkit {

// A one-line label that gives up its room before anything beside it: narrower than its
// text, it shows the text cut with "…", and the whole of it as its tooltip (unless it has
// a tooltip of its own). Its text() stays whole, for what reads it aloud.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent) : QLabel(parent) {}

    QSize minimumSizeHint() const override;
    // The text as it is drawn now: whole, or cut to the room the label has.
    QString ShownText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace toolkit
