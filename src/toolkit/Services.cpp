/*
 * Owns the pointer tracker and answers cursor queries from the position it holds.
 */
#include "Services.h"

#include "PointerTracker.h"

namespace toolkit {

Services::Services() : pointer_(new PointerTracker) {}

Services::~Services() {
    delete pointer_;
}

QPoint Services::CursorPos() const {
    return pointer_->Position();
}

} // namespace toolkit
