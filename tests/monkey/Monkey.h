#pragma once

#include "Invariants.h"

#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>
#include <random>
#include <set>
#include <vector>

class QWidget;
class TestTable;
class TKarta;

// Drops the warning QTest gives for every event past the window's right or bottom edge and
// keeps any other Qt warning, which the soak then reports as a fault.
void QuietenPointerWarnings();

// Random play on the real window, driven by a seed so that any run can be repeated: mouse
// presses, moves and releases of every button anywhere, double clicks, drags, legal moves
// that make progress, the toolbar commands at any moment (also in the middle of a drag, a
// deal or the celebration), the hidden save and restore, the help box and the colour
// dialog, and the timers ticking. After every step the table is checked.
//
// It steers itself into the rarer states: now and then it deals an order known to win and
// plays it out between random steps, and it fills the move history to its limit by moving
// one card to and fro, then checks that "Cofnij" puts the table back move by move.
class Monkey {
public:
    enum class Kind {
        Press,
        Move,
        Release,
        DoubleClick,
        DragAnyCard,
        GoodMove,
        MoveAndUndo,
        Rozdaj,
        Cofnij,
        CofnijWhileHolding,
        Save,
        Restore,
        Help,
        Colour,
        BoxWhileHolding,
        TickDeal,
        TickCelebration,
        DealWinnable,
        FillHistory,
        Shortcut,
        FocusAway,
        Count
    };
    static const char* KindName(Kind kind);

    struct Counters {
        long long steps = 0;
        long long deals = 0;       // deals run to their last landing
        long long wins = 0;        // celebrations started
        long long historyFull = 0; // times the history reached its limit
        long long movesOnFullHistory = 0;
        long long undoChecks = 0; // undos compared with the table before the move
        long long goodMoves = 0;
        long long boxesClosed = 0;       // help boxes and colour dialogs opened and closed
        long long commandsWhileHeld = 0; // "Cofnij" or a box while a card was held
        long long dealsDuringDeal = 0;   // "Rozdaj" while the deal ran
        long long dealsDuringCelebration = 0;
        std::array<long long, static_cast<int>(Kind::Count)> byKind{};

        Counters& operator+=(const Counters& other);
    };

    // `steering` scales how often the known winning deal is dealt and the history filled:
    // short runs steer harder to reach those states within their few steps.
    Monkey(TestTable& table, unsigned seed, double steering = 1.0);
    ~Monkey();

    // Plays `steps` more steps; stops early at the first broken rule. True when none broke.
    bool Run(long long steps);

    const QStringList& Violations() const { return violations_; }
    const Counters& Totals() const { return counters_; }

private:
    using Layout = std::array<std::vector<int>, 16>; // card numbers of piles 1..15

    void Step();
    Kind Pick();
    void Perform(Kind kind);
    void Check(const QString& detail = {});
    void Observe();

    // Pointer and buttons.
    QPoint RandomPoint();
    Qt::MouseButton RandomButton();
    void Press(QPoint client, Qt::MouseButton button);
    void Release(QPoint client, Qt::MouseButton button);
    void ReleaseAll();
    void LetGoOfHeldCard();
    TKarta& CardToPress();

    // Commands through the toolbar: a mouse click, the keyboard or the button's own click.
    void Command(QWidget* button, bool keyboardOnly = false);
    void KeyClick(QWidget* button);

    // Modal boxes.
    void ArmBoxCloser();
    void CloseBox();

    // Moves.
    struct Move {
        int from = 0;
        int to = 0;
    };
    std::vector<Move> LegalMoves() const;
    bool PickGoodMove(Move& move);
    bool DragMove(Move move, const QString& what);
    bool Playable() const;
    Layout Snapshot() const;
    void CompareLayout(const Layout& expected, const QString& what);
    void Undo();

    void DoFillHistory();
    void DoMoveAndUndo();
    void DoTicks(bool deal);

    int Uniform(int low, int high);
    bool Chance(double p);

    TestTable& table_;
    unsigned seed_;
    double steering_;
    std::mt19937 random_;
    InvariantChecker checker_;
    StepContext context_;
    QString stepKind_;
    Counters counters_;
    QStringList violations_;
    std::set<int> buttonsDown_;
    QPoint pointer_;
    QTimer boxGuard_;
    std::unique_ptr<QWidget> otherWindow_; // takes the activation away from the table
    long long campaignUntil_ = -1;         // steps up to which play leans on good moves
    std::array<long long, static_cast<int>(Kind::Count)> timeByKind_{};
    bool trace_ = false; // FLORANTY_MONKEY_TRACE: one line a step
    bool wasCelebrating_ = false;
    bool wasDealing_ = false;
    int lastMoveCount_ = 0;
};
