#pragma once

#include "ClientArea.h"
#include "Colour.h"
#include "PointerCapture.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace toolkit {

class AutoScroll;
class ScrollView;
class Services;
class TControl;
class TTimer;

// A top-level window with a background colour and a client area that scrolls when its
// controls reach past it. A strip along the top edge (the toolbar) stays put above the
// scrolling part and shows the window's colour. The window keeps track of the control that
// holds the mouse capture and cancels it when a modal box blocks the window or the window
// loses activation, so that no press is ever left without its release. While a control
// holds the capture, the view scrolls when the pointer nears one of its edges.
class TForm : public QWidget, public PointerCapture {
public:
    explicit TForm(Services& services, TColor color = clWhite);
    ~TForm() override;

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Parent of the windowless controls; its coordinates are the client coordinates.
    ClientArea* Client() const;
    QWidget* TopStrip() const { return topStrip_; }
    void SetTopStripHeight(int height);
    // Opens the window at `framePos` with a client area of `clientSize` where the whole
    // window fits the available area of its screen, and as near to that as fits otherwise.
    void SetDesignBounds(QPoint framePos, QSize clientSize);
    ScrollView& View() const { return *view_; }

    TControl* Captured() const override { return captured_; }
    void SetCapture(TControl* control) override;
    // Ends a captured press as if the button had been released where the pointer lies.
    void CancelCapture();
    void CapturedPointerMoved() override;
    TTimer& AutoScrollTimer();

    // Called when the view scrolls while a control holds the capture; `shift` (client
    // coordinates) keeps a control that follows the pointer under it.
    std::function<void(TControl* held, QPoint shift)> OnCapturedScroll;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LayOut();

    TColor color_ = clWhite;
    ClientArea* client_;
    ScrollView* view_;
    QWidget* topStrip_;
    int topStripHeight_ = 0;
    std::unique_ptr<AutoScroll> autoScroll_;
    QPointer<TControl> captured_;
};

} // namespace toolkit
