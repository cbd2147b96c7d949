#pragma once

#include "Karta.h"
#include "MoveRecord.h"
#include "OneBased.h"
#include "Stolik.h"

#include <QPoint>
#include <cstdint>

namespace toolkit {
class Services;
class TButton;
class TForm;
class TLabel;
class TTimer;
} // namespace toolkit

// The parts of the main window the game itself reads and writes.
struct FormParts {
    toolkit::TForm* Form = nullptr;
    toolkit::TLabel* Label1 = nullptr;   // status label
    toolkit::TButton* Button3 = nullptr; // "Cofnij"
    toolkit::TTimer* Timer = nullptr;    // win celebration
    toolkit::TTimer* Trozd = nullptr;    // deal
};

// Progress of the animated deal.
struct DealState {
    std::int32_t DealIndex = 0; // Deck index of the card being dealt, 52 down to 1
    std::int32_t DealStep = 0;  // 0 set-up, 1..DealSteps glide, DealSteps + 1 landing
    std::int32_t DealSteps = 0;
    QPoint DealStart;
    QPoint DealTarget;
};

// Progress of the card being thrown in the win celebration.
struct CelebrationState {
    std::int32_t CelebFrames = 0;
    QPoint CelebStart;
    QPoint CelebTarget;
};

inline constexpr int MoveLimit = 200;

// Everything a game is: the cards and piles, the dragged card, the history and the
// counters, owned by the main window and shared by dealing, play, undo, the celebration
// and the deal file.
class Game {
public:
    Game(toolkit::Services& services, FormParts form) : services(services), form(form) {}

    OneBased<TKarta*, 52> Deck;
    OneBased<TStolik*, 15> Piles;
    TKarta* DragCard = nullptr;
    std::uint8_t SourcePile = 0;
    std::uint8_t CompletedSets = 0;
    bool InputEnabled = false;
    OneBased<TMoveRecord, MoveLimit> Moves;
    std::int32_t MoveCount = 0;
    std::int32_t CelebCard = 0;
    std::int32_t CelebFrame = 0;
    QPoint LastCursor; // pointer at the previous drag step
    QPoint CurCursor;  // pointer at the current drag step

    DealState deal;
    CelebrationState celebration;

    toolkit::Services& services;
    FormParts form;

    // A card is held by the player: taken off its pile and not yet dropped.
    bool Dragging() const;
    // Appends a move to the history; when the history is full its oldest move gives way,
    // so the last MoveLimit moves can always be taken back.
    void RecordMove(const TMoveRecord& move);
    void ShowStatus(const QString& text);
};
