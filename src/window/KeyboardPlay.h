#pragma once

#include <QObject>
#include <QRect>
#include <functional>

class FocusFrame;
class QKeyEvent;
class QWidget;
class TableControls;

namespace model {
class GameController;
}

// Play without the mouse. The arrow keys move a frame over the piles (the first one only
// shows it, and takes the keyboard focus to the table); keys 1-9 and 0 frame piles 1-10.
// Space or Enter takes the top card of the framed pile, which then hovers over whatever
// pile is framed, and drops it there under the mouse's rules; Escape puts a held card back
// (one the mouse holds as well). No card is taken while a mouse button is down.
//
// Space and Enter reach the table only while the frame shows: a toolbar button that has
// the focus keeps them. The frame hides at any mouse press in the window and when the
// focus goes to another control. A card the keyboard holds goes back to its pile when the
// frame hides and before any other key (a command) acts, so no command ever drops it
// where it hovers.
class KeyboardPlay : public QObject {
public:
    // `table` is the parent of the cards and piles, `controls`; `window` the window it lies
    // in. Cards are taken and dropped through `controller`.
    KeyboardPlay(model::GameController& controller, const TableControls& controls, QWidget* window,
                 QWidget* table);
    ~KeyboardPlay() override;

    bool FrameShown() const { return shown_; }
    int FramedPile() const { return framed_; }
    // Hides the frame (putting back a card the keys hold), as a mouse press does.
    void HideFrame();

    // Asked to scroll the table so that the framed pile, and a card the keys hold, are in
    // view (client coordinates).
    std::function<void(const QRect& area)> KeepInView;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InWindow(QObject* object) const;
    bool KeyPressed(const QKeyEvent& key);
    bool OtherKey(const QKeyEvent& key);
    void FocusChanged(QWidget* now);
    void Frame(int pile);
    void ShowFrame();
    void BringIntoView();
    void TakeOrDrop();
    void Take();
    void PutBack();
    bool HoldingByKeys() const;

    model::GameController& controller_;
    const TableControls& controls_;
    QWidget* window_;
    QWidget* table_;
    FocusFrame* frame_;
    bool shown_ = false;
    int framed_ = 1;
    int carried_ = 0; // number of the card the keyboard took, while it holds it
};
