#pragma once

#include "Colour.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace toolkit {

class ClientArea;
class TControl;

// A top-level window with a background colour and a client area that scrolls when its
// controls reach past it. A strip along the top edge (the toolbar) stays put above the
// client area and shows the window's colour. The window keeps track of the control that
// holds the mouse capture and cancels it when a modal box blocks the window or the window
// loses activation, so that no press is ever left without its release.
class TForm : public QWidget {
public:
    TForm();

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Parent of the windowless controls; its coordinates are the client coordinates.
    QWidget* Client() const;
    QWidget* TopStrip() const { return topStrip_; }
    void SetTopStripHeight(int height);
    void SetClientSize(int width, int height);

    TControl* Captured() const { return captured_; }
    void SetCapture(TControl* control) { captured_ = control; }
    // Ends a captured press as if the button had been released where the pointer lies.
    void CancelCapture();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TColor color_ = clWhite;
    QScrollArea* scroll_;
    ClientArea* client_;
    QWidget* topStrip_;
    int topStripHeight_ = 0;
    QPointer<TControl> captured_;
};

} // namespace toolkit
