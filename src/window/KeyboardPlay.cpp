#include "KeyboardPlay.h"

#include "FocusFrame.h"
#include "PileGrid.h"
#include "model/GameController.h"
#include "play/Carrying.h"
#include "play/Dragging.h"
#include "table/TableControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <optional>

namespace {

bool Unmodified(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

std::optional<pilegrid::Step> ArrowStep(int key) {
    switch (key) {
    case Qt::Key_Left:
        return pilegrid::Step::Left;
    case Qt::Key_Right:
        return pilegrid::Step::Right;
    case Qt::Key_Up:
        return pilegrid::Step::Up;
    case Qt::Key_Down:
        return pilegrid::Step::Down;
    default:
        return std::nullopt;
    }
}

// Keys 1-9 frame piles 1-9 and 0 pile 10; 0 for any other key.
int DigitPile(int key) {
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    return key == Qt::Key_0 ? 10 : 0;
}

bool TakeOrDropKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool TableKey(const QKeyEvent& key) {
    return Unmodified(key) &&
           (ArrowStep(key.key()) || DigitPile(key.key()) != 0 || TakeOrDropKey(key.key()));
}

bool ModifierOnly(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

KeyboardPlay::KeyboardPlay(model::GameController& controller, const TableControls& controls,
                           QWidget* window, QWidget* table)
    : controller_(controller), controls_(controls), window_(window), table_(table),
      frame_(new FocusFrame(table)) {
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

KeyboardPlay::~KeyboardPlay() {
    qApp->removeEventFilter(this);
}

bool KeyboardPlay::InWindow(QObject* object) const {
    return object->isWidgetType() && static_cast<QWidget*>(object)->window() == window_;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (InWindow(watched))
            HideFrame();
        return false;
    case QEvent::ShortcutOverride: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (InWindow(watched) && !TableKey(key) && !ModifierOnly(key.key()))
            PutBack(); // before the command the key may start
        return false;
    }
    case QEvent::KeyPress:
        return InWindow(watched) && KeyPressed(static_cast<const QKeyEvent&>(*event));
    default:
        return false;
    }
}

bool KeyboardPlay::KeyPressed(const QKeyEvent& key) {
    if (!TableKey(key))
        return OtherKey(key);
    if (const std::optional<pilegrid::Step> step = ArrowStep(key.key())) {
        if (shown_)
            Frame(pilegrid::Neighbour(framed_, *step));
        ShowFrame();
        BringIntoView();
        return true;
    }
    if (const int pile = DigitPile(key.key())) {
        Frame(pile);
        ShowFrame();
        BringIntoView();
        return true;
    }
    if (!shown_)
        return false; // Space or Enter for a toolbar button
    if (!key.isAutoRepeat())
        TakeOrDrop();
    BringIntoView();
    return true;
}

// Escape puts back any held card, also one the mouse holds; any other key but a bare
// modifier puts back a card the keys hold, before the command it may start.
bool KeyboardPlay::OtherKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape && Unmodified(key) && controller_.table().Dragging()) {
        carried_ = 0;
        controller_.PutBack();
        return true;
    }
    if (!ModifierOnly(key.key()))
        PutBack();
    return false;
}

void KeyboardPlay::FocusChanged(QWidget* now) {
    if (shown_ && now && now != table_ && now->window() == window_)
        HideFrame();
}

void KeyboardPlay::Frame(int pile) {
    framed_ = pile;
    if (HoldingByKeys())
        play::CarryHeldCardOver(controls_, pile);
    frame_->Surround(controls_.Piles()[pile]->geometry());
}

void KeyboardPlay::ShowFrame() {
    table_->setFocus(Qt::OtherFocusReason);
    if (shown_)
        return;
    shown_ = true;
    frame_->Surround(controls_.Piles()[framed_]->geometry());
    frame_->show();
}

// The framed pile and a card the keys hold over it, which is lifted up and to the left.
// The table learns how far it reaches (the frame sticks out round the piles at its edges)
// from events already posted: the view scrolls after them.
void KeyboardPlay::BringIntoView() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!KeepInView || !shown_)
                return;
            QRect area = frame_->geometry();
            if (HoldingByKeys())
                area |= controls_.DragCard()->geometry();
            KeepInView(area);
        },
        Qt::QueuedConnection);
}

void KeyboardPlay::HideFrame() {
    PutBack();
    if (!shown_)
        return;
    shown_ = false;
    frame_->hide();
}

void KeyboardPlay::TakeOrDrop() {
    if (!controller_.table().InputEnabled())
        return;
    if (HoldingByKeys()) {
        carried_ = 0;
        play::DropHeldCard(controller_, controls_);
        frame_->raise();
    } else if (!controller_.table().Dragging()) {
        Take();
    }
}

// Not while a mouse button is down: the moves of its press would drag the card away.
void KeyboardPlay::Take() {
    const TKarta* top = controls_.Piles()[framed_]->TopCard();
    if (!top || !top->Movable() || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    controller_.Take(framed_);
    carried_ = controller_.table().DragCard;
    play::CarryHeldCardOver(controls_, framed_);
    frame_->raise();
}

void KeyboardPlay::PutBack() {
    if (HoldingByKeys())
        controller_.PutBack();
    carried_ = 0;
}

bool KeyboardPlay::HoldingByKeys() const {
    const model::Table& table = controller_.table();
    return carried_ != 0 && table.DragCard == carried_ && table.Dragging();
}
