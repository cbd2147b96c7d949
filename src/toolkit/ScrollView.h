#pragma once

#include <QAbstractScrollArea>
#include <functional>

namespace toolkit {

class ClientArea;

// Shows the client area below the window's top strip and scrolls it. The client area keeps
// the coordinates of the whole window: its top rows lie under the strip, so a control at
// client top 35 shows at window y 35 while nothing is scrolled. The scroll bars lie wholly
// below the strip, and their ranges follow how far the client area's controls reach.
class ScrollView : public QAbstractScrollArea {
public:
    ScrollView(QWidget* parent, ClientArea* client);

    // Height of the client rows that lie under the strip above the view.
    void SetHiddenTop(int height);
    // How far the view is scrolled, across and down.
    QPoint Offset() const;
    // The farthest the view may scroll for contents that reach `extent`.
    QPoint MaximumOffsetFor(QSize extent) const;
    // Scrolls by `step` as far as the ranges allow.
    void ScrollBy(QPoint step);
    // Scrolls the least that brings `area` (client coordinates) wholly into view, or its
    // top left corner where it is larger than the view.
    void EnsureVisible(const QRect& area);

    // Called whenever the contents moved under the view: `shift` is how far, in client
    // coordinates, the point under a pointer that stayed still has moved.
    std::function<void(QPoint shift)> OnScrolled;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateRanges();
    void PlaceClient();

    ClientArea* client_;
    int hiddenTop_ = 0;
};

} // namespace toolkit
