#pragma once

namespace toolkit {

class TControl;

// Keeps the windowless control that holds the mouse from a left press to its release. The
// window keeps it, so that it can cancel the capture when a modal box blocks it or it
// loses activation.
class PointerCapture {
public:
    virtual TControl* Captured() const = 0;
    virtual void SetCapture(TControl* control) = 0;
    // The pointer moved while a control holds the capture.
    virtual void CapturedPointerMoved() = 0;

protected:
    ~PointerCapture() = default;
};

} // namespace toolkit
