#pragma once

#include <QScrollArea>

namespace toolkit {

// A scroll area that asks for room to show all it holds, and scrolls only when its window
// cannot give it that (a small screen).
class WholeScrollArea : public QScrollArea {
public:
    explicit WholeScrollArea(QWidget* parent);

    QSize sizeHint() const override;
};

} // namespace toolkit
