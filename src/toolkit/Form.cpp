/*
 * Keeps the top strip and the scrolling view laid out together, and tracks which control holds the
 * mouse. SetCapture records the holder, pointer moves are passed to the automatic scrolling while
 * there is one, and scrolling is reported back through OnCapturedScroll. Losing activation or
 * being blocked ends the capture through CancelCapture.
 */
#include "Form.h"

#include "AutoScroll.h"
#include "ClientArea.h"
#include "Control.h"
#include "KeepOnScreen.h"
#include "ScrollView.h"

#include <QEvent>
#include <algorithm>

namespace toolkit {

namespace {

// Below this height of the scrolling part its scroll bar could not show its arrows.
constexpr int MinimumViewHeight = 120;

} // namespace

// The automatic scrolling takes references to the view and the client area, so both must be built
// before it.
TForm::TForm(Services& services, TColor color)
    : client_(new ClientArea), view_(new ScrollView(this, client_)), topStrip_(new QWidget(this)),
      autoScroll_(std::make_unique<AutoScroll>(services, *view_, *client_)) {
    topStrip_->setAutoFillBackground(true);
    topStrip_->raise();
    view_->OnScrolled = [this](QPoint shift) {
        if (captured_ && OnCapturedScroll)
            OnCapturedScroll(captured_, shift);
    };
    SetColor(color);
}

// Defined here, where AutoScroll is a complete type, as its unique_ptr needs for deletion.
TForm::~TForm() = default;

ClientArea* TForm::Client() const {
    return client_;
}

void TForm::SetColor(TColor color) {
    color_ = ColorToRGB(color);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    setPalette(palette);
    client_->update();
    topStrip_->update();
}

void TForm::SetTopStripHeight(int height) {
    topStripHeight_ = height;
    view_->SetHiddenTop(height);
    LayOut();
}

void TForm::SetDesignBounds(QPoint framePos, QSize clientSize) {
    // The new object makes itself a child of this window, which deletes it.
    new KeepOnScreen(*this, WindowBounds{framePos, clientSize});
}

void TForm::SetCapture(TControl* control) {
    captured_ = control;
    if (!control)
        autoScroll_->Stop();
}

// The capture is cleared before the control is told, so a handler that asks finds none held and a
// nested call does nothing.
void TForm::CancelCapture() {
    TControl* control = captured_;
    SetCapture(nullptr);
    if (control)
        control->CancelCapture();
}

void TForm::CapturedPointerMoved() {
    if (captured_)
        autoScroll_->Follow(captured_);
}

TTimer& TForm::AutoScrollTimer() {
    return autoScroll_->Timer();
}

bool TForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate)
        CancelCapture();
    return QWidget::event(event);
}

void TForm::resizeEvent(QResizeEvent* event) {
    LayOut();
    QWidget::resizeEvent(event);
}

// The scrolling part lies below the strip; its client rows under the strip stay hidden.
void TForm::LayOut() {
    // With a height of 500 and a strip of 40 the view gets 460; a window shorter than the strip
    // gives it 0, not a negative height.
    view_->setGeometry(0, topStripHeight_, width(), std::max(0, height() - topStripHeight_));
    topStrip_->setGeometry(0, 0, width(), topStripHeight_);
}

// However narrow the window, the strip's buttons keep their width.
void TForm::showEvent(QShowEvent* event) {
    setMinimumSize(topStrip_->minimumSizeHint().width(), topStripHeight_ + MinimumViewHeight);
    QWidget::showEvent(event);
}

} // namespace toolkit
