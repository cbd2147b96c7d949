#include "ClientArea.h"

#include "Control.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace toolkit {

namespace {

MouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::Other;
    }
}

TShiftState ShiftOf(const QMouseEvent* event) {
    TShiftState shift = 0;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const Qt::MouseButtons buttons = event->buttons();
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}

QPoint PointOf(const QMouseEvent* event) {
    return event->position().toPoint();
}

} // namespace

// The area draws all of itself: the table's colour where no opaque control covers it, so
// Qt need not fill the whole of what is drawn first.
ClientArea::ClientArea()
    : handOver_(this, [this] { HandOver(); }), extentUpdate_(this, [this] { UpdateExtent(); }) {
    setBackgroundRole(QPalette::Window);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The controls go before the widget: each takes itself out of the list as it goes.
ClientArea::~ClientArea() {
    while (!controls_.empty())
        delete controls_.back();
}

void ClientArea::Add(TControl* control) {
    controls_.push_back(control);
}

void ClientArea::Remove(TControl* control) {
    std::erase(controls_, control);
    std::erase(drawnWhole_, control);
    if (slide_ && slide_->control == control)
        slide_->control = nullptr;
    if (slid_ && slid_->control == control)
        slid_.reset();
    Invalidate(control->geometry());
    extentUpdate_.Ask();
}

void ClientArea::Raise(TControl* control) {
    if (controls_.back() == control)
        return;
    controls_.erase(std::find(controls_.begin(), controls_.end(), control));
    controls_.push_back(control);
    Invalidate(control->geometry());
}

void ClientArea::Lower(TControl* control) {
    if (controls_.front() == control)
        return;
    controls_.erase(std::find(controls_.begin(), controls_.end(), control));
    controls_.insert(controls_.begin(), control);
    Invalidate(control->geometry());
}

// The control's old and new places are drawn again when the window next paints, unless
// its pixels can slide along.
void ClientArea::ControlMoved(TControl* control, const QRect& old) {
    if (!ExtendSlide(control, old)) {
        if (CanSlide(control, old)) {
            BeginSlide(control, old);
        } else {
            Invalidate(old);
            Invalidate(control->geometry());
        }
    }
    if (MoveMayChangeExtent(control->geometry(), old))
        extentUpdate_.Ask();
}

// A card flying a few pixels a step keeps its look: its pixels can be moved on the screen
// as they are, when nothing else shows among them. That takes an opaque control of the
// same size that overlaps where it was, with no control above it and no child widget (a
// focus frame) over the span, and whole device pixels, so no edge is blended with what lay
// beneath.
bool ClientArea::CanSlide(const TControl* control, const QRect& old) const {
    const QRect now = control->geometry();
    if (!isVisible() || !control->Opaque() || now.size() != old.size() || !now.intersects(old))
        return false;
    if (const qreal ratio = devicePixelRatioF(); ratio != std::floor(ratio))
        return false;
    const QRect span = old | now;
    const auto above = std::find(controls_.begin(), controls_.end(), control) + 1;
    const auto coversSpan = [&span](const TControl* c) { return c->geometry().intersects(span); };
    return std::none_of(above, controls_.end(), coversSpan) && !ChildWidgetOver(span);
}

bool ClientArea::ChildWidgetOver(const QRect& span) const {
    const QObjectList& all = children();
    return std::any_of(all.begin(), all.end(), [&span](QObject* child) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        return widget && widget->isVisible() && widget->geometry().intersects(span);
    });
}

// A control sliding on from where its last step left it slides once, from where it was
// when the window last painted to where it is now.
bool ClientArea::ExtendSlide(const TControl* control, const QRect& old) {
    if (!slide_ || slide_->control != control || slide_->to != old ||
        !CanSlide(control, slide_->from))
        return false;
    slide_->to = control->geometry();
    return true;
}

// What waits to be drawn is handed over first, so that Qt moves it along with the pixels
// when the slide is made.
void ClientArea::BeginSlide(const TControl* control, const QRect& old) {
    HandOver(control);
    slide_ = Slide{control, old, control->geometry()};
    handOver_.Ask();
}

// Qt copies the pixels and marks for drawing the part of the span the control left.
void ClientArea::FinishSlide() {
    if (!slide_)
        return;
    const Slide slide = *slide_;
    slide_.reset();
    const QPoint by = slide.to.topLeft() - slide.from.topLeft();
    if (by.isNull())
        return;
    scroll(by.x(), by.y(), slide.from | slide.to);
    if (slide.control)
        slid_ = Slid{slide.control, slide.to};
}

// Where pixels slid, Qt on X11 keeps the window's picture in the X server's copy alone and
// copies each such place to the window again with every picture it shows after. So a
// control that has stopped sliding (the next picture slides another one, or none) is drawn
// once where it came to rest: the celebration's landings do not pile up into dozens of
// copies a picture.
void ClientArea::SettleSlid(const TControl* sliding) {
    if (!slid_ || slid_->control == sliding)
        return;
    const QRect rest = slid_->to;
    slid_.reset();
    Mark(rest);
}

// A paint that comes before the slide is made draws the table as it is: the pixels it
// leaves may no longer be the control's, so both its places are drawn again instead.
void ClientArea::DropSlide() {
    if (!slide_)
        return;
    const Slide slide = *slide_;
    slide_.reset();
    Invalidate(slide.from);
    Invalidate(slide.to);
}

// Between two paints the table may take thousands of moves (a celebration while the window
// is busy). The rectangles to draw again are handed to Qt once, when the event loop next
// runs or a control is drawn at once; past a few dozen they are merged into the rectangle
// round them. Drawing a little more is cheaper than keeping an ever finer region.
void ClientArea::Invalidate(const QRect& rect) {
    if (rect.isEmpty())
        return;
    Mark(rect);
    handOver_.Ask();
}

void ClientArea::Mark(const QRect& rect) {
    constexpr std::size_t MaxPieces = 32;
    if (invalid_.size() == MaxPieces) {
        QRect around = rect;
        for (const QRect& piece : invalid_)
            around |= piece;
        invalid_.assign(1, around);
    } else {
        invalid_.push_back(rect);
    }
}

// A pile that changes colour under its cards changes only where it shows: the cards on it
// are not drawn again.
void ClientArea::InvalidateShown(const TControl* control) {
    const QRect bounds = control->geometry();
    QRegion shown(bounds);
    auto above = std::find(controls_.begin(), controls_.end(), control);
    if (above != controls_.end())
        ++above;
    for (; above != controls_.end() && !shown.isEmpty(); ++above)
        if ((*above)->Opaque() && (*above)->geometry().intersects(bounds))
            shown -= (*above)->geometry();
    for (const QRect& piece : shown)
        Invalidate(piece);
}

// What was marked after a slide began is marked where the table now is: it is handed
// to Qt after the slide is made.
void ClientArea::HandOver(const TControl* sliding) {
    SettleSlid(slide_ ? slide_->control : sliding);
    FinishSlide();
    for (const QRect& piece : invalid_)
        update(piece);
    invalid_.clear();
}

void ClientArea::PaintNow(const QRect& rect) {
    HandOver();
    repaint(rect);
}

QObjectList ClientArea::StackingOrder() const {
    return QObjectList(controls_.begin(), controls_.end());
}

TControl* ClientArea::ControlAt(QPoint point) const {
    const auto hit = std::find_if(controls_.rbegin(), controls_.rend(),
                                  [point](TControl* c) { return c->geometry().contains(point); });
    return hit == controls_.rend() ? nullptr : *hit;
}

// Each control is drawn where no opaque control above it covers it (of a card under
// others, a narrow strip), and the table's colour where no opaque control lies.
void ClientArea::paintEvent(QPaintEvent* event) {
    DropSlide();
    QRegion left = event->region();
    std::vector<std::pair<TControl*, QRegion>> shown; // topmost first
    for (auto k = controls_.rbegin(); k != controls_.rend() && !left.isEmpty(); ++k) {
        const QRect bounds = (*k)->geometry();
        if (!left.intersects(bounds))
            continue;
        shown.emplace_back(*k, left & bounds);
        if ((*k)->Opaque())
            left -= bounds;
    }
    QPainter painter(this);
    for (const QRect& bare : left)
        painter.fillRect(bare, palette().brush(backgroundRole()));
    for (auto k = shown.rbegin(); k != shown.rend(); ++k)
        for (const QRect& piece : k->second)
            PaintPiece(painter, k->first, piece);
}

// One rectangle at a time: clipped to a region of several, a picture would go through Qt's
// generic path, which hands a tall one to helper threads and waits for them.
void ClientArea::PaintPiece(QPainter& painter, TControl* control, const QRect& piece) {
    painter.save();
    painter.setClipRect(piece);
    painter.translate(control->pos());
    const QRect area = piece.translated(-control->pos());
    control->Paint(painter, area);
    painter.restore();
    if (area == control->rect())
        DrawnWhole(control);
}

// Four controls at most keep what drawing them whole made: enough for the cards that move
// (a glide, a deal, a celebration), little memory for the rest.
void ClientArea::DrawnWhole(TControl* control) {
    constexpr std::size_t Kept = 4;
    const auto found = std::find(drawnWhole_.begin(), drawnWhole_.end(), control);
    if (found != drawnWhole_.end())
        drawnWhole_.erase(found);
    else if (drawnWhole_.size() == Kept) {
        drawnWhole_.front()->ForgetDrawing();
        drawnWhole_.erase(drawnWhole_.begin());
    }
    drawnWhole_.push_back(control);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    Press(event, 0);
}

// The second press of a double click reaches the control as one more press.
void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
    Press(event, ssDouble);
}

// A press while another button is held goes where the first one went.
void ClientArea::Press(QMouseEvent* event, int extraShift) {
    if (event->buttons() == event->button() || !pressed_)
        pressed_ = ControlAt(PointOf(event));
    if (!pressed_) {
        event->ignore();
        return;
    }
    pressed_->Press(ButtonOf(event->button()), PointOf(event) - pressed_->pos(),
                    ShiftOf(event) | extraShift);
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_)
        pressed_->Move(PointOf(event) - pressed_->pos(), ShiftOf(event));
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    QPointer<TControl> control = pressed_;
    if (event->buttons() == Qt::NoButton)
        pressed_ = nullptr;
    if (control)
        control->Release(ButtonOf(event->button()), PointOf(event) - control->pos(),
                         ShiftOf(event));
}

void ClientArea::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    if ((event->added() || event->removed()) && event->child()->isWidgetType())
        extentUpdate_.Ask();
    QWidget::childEvent(event);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move: {
        const auto* widget = static_cast<QWidget*>(watched);
        if (MoveMayChangeExtent(widget->geometry(),
                                QRect(static_cast<QMoveEvent*>(event)->oldPos(), widget->size())))
            extentUpdate_.Ask();
        break;
    }
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        extentUpdate_.Ask();
        break;
    default:
        break;
    }
    return false;
}

// A control that moves within the extent and did not reach its right or bottom edge before
// leaves the extent as it is: a card gliding over the table costs no update per step.
bool ClientArea::MoveMayChangeExtent(QRect now, QRect old) const {
    const QSize extent = minimumSize();
    const auto inside = [&extent](const QRect& r) {
        return r.x() + r.width() < extent.width() && r.y() + r.height() < extent.height();
    };
    return !inside(now) || !inside(old);
}

QSize ClientArea::ExtentWithout(const TControl* leftOut) const {
    int right = 0;
    int bottom = 0;
    const auto reach = [&](const QRect& r) {
        right = std::max(right, r.x() + r.width());
        bottom = std::max(bottom, r.y() + r.height());
    };
    for (const TControl* control : controls_)
        if (control != leftOut)
            reach(control->geometry());
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isHidden())
            reach(widget->geometry());
    return {right, bottom};
}

void ClientArea::UpdateExtent() {
    const QSize extent = ExtentWithout(nullptr);
    if (extent == minimumSize())
        return;
    setMinimumSize(extent);
    if (OnExtentChanged)
        OnExtentChanged();
}

} // namespace toolkit
