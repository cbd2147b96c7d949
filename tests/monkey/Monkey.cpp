#include "Monkey.h"

#include "TestTable.h"
#include "play/Rules.h"
#include "table/Geometry.h"
#include "toolkit/Colour.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>

namespace {

QtMessageHandler previousHandler = nullptr;
QStringList qtWarnings; // warnings since the last step, other than the known harmless ones

// Random points past the right or bottom edge make QTest warn on every event, and the
// offscreen platform warns that it cannot pass size hints on. Any other warning is kept:
// the soak reports it as a fault.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("occurs outside target window")) ||
        message.contains(QLatin1String("propagateSizeHints")))
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg)
        qtWarnings << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

bool IsBlue(const TStolik& pile) {
    return pile.BrushColor() == toolkit::clBlue;
}

// Cards of one rank on top of the pile, counted down from the top card.
int TopRun(const TStolik& pile) {
    int run = 0;
    for (int k = pile.Count() - 1; k >= 0 && pile.Slot(k)->Rank() == pile.TopCard()->Rank(); --k)
        ++run;
    return run;
}

bool FourOfOneRank(const TStolik& pile) {
    return pile.Count() == 4 && TopRun(pile) == 4;
}

QString Describe(const std::vector<int>& cards) {
    QStringList names;
    for (int card : cards)
        names << QString::number(card);
    return QLatin1Char('[') + names.join(QLatin1Char(' ')) + QLatin1Char(']');
}

} // namespace

void QuietenPointerWarnings() {
    previousHandler = qInstallMessageHandler(QuietHandler);
}

const char* Monkey::KindName(Kind kind) {
    switch (kind) {
    case Kind::Press:
        return "press";
    case Kind::Move:
        return "move";
    case Kind::Release:
        return "release";
    case Kind::DoubleClick:
        return "double click";
    case Kind::DragAnyCard:
        return "drag any card";
    case Kind::GoodMove:
        return "good move";
    case Kind::MoveAndUndo:
        return "move and undo";
    case Kind::Rozdaj:
        return "Rozdaj";
    case Kind::Cofnij:
        return "Cofnij";
    case Kind::CofnijWhileHolding:
        return "Cofnij while holding";
    case Kind::Save:
        return "save";
    case Kind::Restore:
        return "restore";
    case Kind::Help:
        return "help box";
    case Kind::Colour:
        return "colour dialog";
    case Kind::BoxWhileHolding:
        return "box while holding";
    case Kind::TickDeal:
        return "deal ticks";
    case Kind::TickCelebration:
        return "celebration ticks";
    case Kind::DealWinnable:
        return "deal winnable order";
    case Kind::FillHistory:
        return "fill history";
    case Kind::Shortcut:
        return "shortcut key";
    case Kind::FocusAway:
        return "focus away";
    case Kind::Count:
        break;
    }
    return "?";
}

Monkey::Counters& Monkey::Counters::operator+=(const Counters& other) {
    steps += other.steps;
    deals += other.deals;
    wins += other.wins;
    historyFull += other.historyFull;
    movesOnFullHistory += other.movesOnFullHistory;
    undoChecks += other.undoChecks;
    goodMoves += other.goodMoves;
    boxesClosed += other.boxesClosed;
    commandsWhileHeld += other.commandsWhileHeld;
    dealsDuringDeal += other.dealsDuringDeal;
    dealsDuringCelebration += other.dealsDuringCelebration;
    for (std::size_t k = 0; k < byKind.size(); ++k)
        byKind[k] += other.byKind[k];
    return *this;
}

Monkey::Monkey(TestTable& table, unsigned seed, double steering)
    : table_(table), seed_(seed), steering_(steering), random_(seed) {
    table_.services.Reseed(seed);
    context_.seed = seed;
    QObject::connect(&boxGuard_, &QTimer::timeout, [this] { CloseBox(); });
    pointer_ = QPoint(table_.form->width() / 2, table_.form->height() / 2);
    trace_ = qEnvironmentVariableIsSet("FLORANTY_MONKEY_TRACE");
    qtWarnings.clear(); // what came before this run is not its doing
}

Monkey::~Monkey() {
    if (trace_)
        for (std::size_t k = 0; k < timeByKind_.size(); ++k)
            std::fprintf(stderr, "%s: %lld steps, %.1f ms\n", KindName(static_cast<Kind>(k)),
                         counters_.byKind[k], timeByKind_[k] / 1e6);
    // No button stays pressed for whatever the test does next.
    ReleaseAll();
}

bool Monkey::Run(long long steps) {
    for (long long i = 0; i < steps && violations_.isEmpty(); ++i)
        Step();
    return violations_.isEmpty();
}

int Monkey::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool Monkey::Chance(double p) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p;
}

void Monkey::Step() {
    table_.services.draws.clear(); // the fake's record of draws would grow without end
    ++counters_.steps;
    context_.step = counters_.steps;
    const Kind kind = Pick();
    ++counters_.byKind[static_cast<std::size_t>(kind)];
    stepKind_ = QString::fromLatin1(KindName(kind));
    context_.kind = stepKind_;
    // Any step may open a box by a click on the toolbar, and the guard closes it at once.
    // The help box and colour dialog steps close their own box; there the guard only steps
    // in late, should that fail, so that a run never hangs. Their buttons are let go first,
    // under the guard: a release on the toolbar may open a box of its own.
    const bool closesOwnBox =
        kind == Kind::Help || kind == Kind::Colour || kind == Kind::BoxWhileHolding;
    boxGuard_.start(0);
    if (closesOwnBox) {
        ReleaseAll();
        boxGuard_.start(500);
    }
    QElapsedTimer clock;
    clock.start();
    Perform(kind);
    timeByKind_[static_cast<std::size_t>(kind)] += clock.nsecsElapsed();
    boxGuard_.stop();
    Check();
    if (trace_) {
        const Game& game = table_.game();
        std::fprintf(
            stderr, "step %lld %s: moves %d, sets %d, input %d, deal %d, celebration %d, held %d\n",
            counters_.steps, KindName(kind), game.MoveCount(), game.CompletedSets(),
            game.InputEnabled(), table_.form->Trozd.Enabled(), table_.form->Timer.Enabled(),
            game.model.Dragging() ? 1 : 0);
    }
}

Monkey::Kind Monkey::Pick() {
    const TForm1& form = *table_.form;
    const bool dealing = form.Trozd.Enabled();
    const bool celebrating = form.Timer.Enabled();
    const bool campaign = counters_.steps <= campaignUntil_;
    std::array<double, static_cast<std::size_t>(Kind::Count)> weight{};
    auto w = [&](Kind kind) -> double& { return weight[static_cast<std::size_t>(kind)]; };
    w(Kind::Press) = 10;
    w(Kind::Move) = 10;
    w(Kind::Release) = 10;
    w(Kind::DoubleClick) = 3;
    w(Kind::DragAnyCard) = 8;
    w(Kind::GoodMove) = campaign ? 70 : 15;
    w(Kind::MoveAndUndo) = 4;
    w(Kind::Rozdaj) = campaign ? 0.05 : celebrating ? 3 : 1;
    w(Kind::Cofnij) = campaign ? 1 : 4;
    w(Kind::CofnijWhileHolding) = 1.5;
    w(Kind::Save) = 0.7;
    w(Kind::Restore) = campaign ? 0.05 : 0.3;
    w(Kind::Help) = 0.3;
    w(Kind::Colour) = 0.3;
    w(Kind::BoxWhileHolding) = 0.4;
    w(Kind::TickDeal) = dealing ? 30 : 0.3;
    w(Kind::TickCelebration) = celebrating ? 15 : 0.3;
    w(Kind::DealWinnable) = campaign ? 0 : 0.6 * steering_;
    w(Kind::FillHistory) = campaign ? 0 : 0.15 * steering_;
    w(Kind::Shortcut) = campaign ? 0.5 : 2;
    w(Kind::FocusAway) = 0.5;
    std::discrete_distribution<int> pick(weight.begin(), weight.end());
    return static_cast<Kind>(pick(random_));
}

void Monkey::Perform(Kind kind) {
    TForm1& form = *table_.form;
    Game& game = form.game();
    switch (kind) {
    case Kind::Press:
        Press(RandomPoint(), RandomButton());
        break;
    case Kind::Move:
        pointer_ =
            Chance(0.5) ? pointer_ + QPoint(Uniform(-60, 60), Uniform(-60, 60)) : RandomPoint();
        QTest::mouseMove(form.windowHandle(), pointer_);
        break;
    case Kind::Release: {
        Qt::MouseButton button = RandomButton();
        if (!buttonsDown_.empty() && Chance(0.8)) {
            auto it = buttonsDown_.begin();
            std::advance(it, Uniform(0, static_cast<int>(buttonsDown_.size()) - 1));
            button = static_cast<Qt::MouseButton>(*it);
        }
        Release(Chance(0.5) ? pointer_ : RandomPoint(), button);
        break;
    }
    case Kind::DoubleClick:
        pointer_ = RandomPoint();
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, pointer_);
        buttonsDown_.erase(Qt::LeftButton);
        break;
    case Kind::DragAnyCard: {
        ReleaseAll();
        TKarta& card = game.DeckCard(Uniform(1, CardCount));
        const QPoint target = form.Client()->mapFrom(&form, RandomPoint());
        table_.DragCardCentreTo(card, target);
        pointer_ = table_.ToWindow(target);
        break;
    }
    case Kind::GoodMove: {
        if (!Playable())
            break;
        LetGoOfHeldCard();
        Move move;
        if (PickGoodMove(move) && DragMove(move, QStringLiteral("good move")))
            ++counters_.goodMoves;
        break;
    }
    case Kind::MoveAndUndo:
        DoMoveAndUndo();
        break;
    case Kind::Rozdaj:
        counters_.dealsDuringDeal += form.Trozd.Enabled();
        counters_.dealsDuringCelebration += form.Timer.Enabled();
        Command(form.Rozdaj);
        break;
    case Kind::Cofnij:
        Command(form.Button3);
        break;
    case Kind::CofnijWhileHolding: {
        ReleaseAll();
        TKarta& card = CardToPress();
        Press(table_.ToWindow(TestTable::GripOf(card)), Qt::LeftButton);
        if (Chance(0.5)) {
            pointer_ += QPoint(Uniform(-80, 80), Uniform(-80, 80));
            QTest::mouseMove(form.windowHandle(), pointer_);
        }
        counters_.commandsWhileHeld += game.model.Dragging();
        KeyClick(form.Button3);
        if (Chance(0.5))
            Release(pointer_, Qt::LeftButton);
        break;
    }
    case Kind::Save:
        form.Zapisz->click();
        break;
    case Kind::Restore:
        form.Odtworz->click();
        break;
    case Kind::Help:
    case Kind::Colour:
        ArmBoxCloser();
        Command(kind == Kind::Help ? form.Button1 : form.KolorTla);
        break;
    case Kind::BoxWhileHolding: {
        ReleaseAll();
        TKarta& card = CardToPress();
        Press(table_.ToWindow(TestTable::GripOf(card)), Qt::LeftButton);
        ArmBoxCloser();
        counters_.commandsWhileHeld += game.model.Dragging();
        KeyClick(Chance(0.5) ? form.Button1 : form.KolorTla);
        if (Chance(0.5))
            Release(pointer_, Qt::LeftButton);
        break;
    }
    case Kind::TickDeal:
        DoTicks(true);
        break;
    case Kind::TickCelebration:
        DoTicks(false);
        break;
    case Kind::DealWinnable:
        table_.ScriptShuffleTo(SetsDealtWhole());
        Command(form.Rozdaj);
        if (!table_.services.script.empty()) {
            table_.services.script.clear(); // the click missed: no deal, no campaign
            break;
        }
        campaignUntil_ = counters_.steps + 600;
        break;
    case Kind::FillHistory:
        DoFillHistory();
        break;
    case Kind::Shortcut: {
        // The game's keys and some that mean nothing to it, to the window as a whole.
        static const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 9> keys{{
            {Qt::Key_F2, Qt::NoModifier},
            {Qt::Key_N, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_F1, Qt::NoModifier},
            {Qt::Key_Z, Qt::NoModifier},
            {Qt::Key_Escape, Qt::NoModifier},
            {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Tab, Qt::NoModifier},
        }};
        const auto& [key, modifiers] = keys[static_cast<std::size_t>(Uniform(0, keys.size() - 1))];
        QTest::keyClick(form.windowHandle(), key, modifiers);
        break;
    }
    case Kind::FocusAway:
        if (Chance(0.5)) {
            ReleaseAll();
            Press(table_.ToWindow(TestTable::GripOf(CardToPress())), Qt::LeftButton);
        }
        if (!otherWindow_) {
            otherWindow_ = std::make_unique<QWidget>();
            otherWindow_->setGeometry(1200, 100, 200, 100);
        }
        otherWindow_->show();
        otherWindow_->activateWindow();
        QCoreApplication::processEvents();
        if (Chance(0.5))
            otherWindow_->hide();
        form.activateWindow();
        QCoreApplication::processEvents();
        break;
    case Kind::Count:
        break;
    }
}

void Monkey::Check(const QString& detail) {
    context_.kind = detail.isEmpty() ? stepKind_ : stepKind_ + QLatin1String(" / ") + detail;
    violations_ << checker_.Check(*table_.form, context_);
    for (const QString& warning : std::as_const(qtWarnings))
        violations_ << QStringLiteral("seed %1 step %2 (%3): Qt warned \"%4\"")
                           .arg(seed_)
                           .arg(context_.step)
                           .arg(context_.kind, warning);
    qtWarnings.clear();
    Observe();
}

void Monkey::Observe() {
    const TForm1& form = *table_.form;
    const Game& game = table_.game();
    const bool celebrating = form.Timer.Enabled();
    const bool dealing = form.Trozd.Enabled();
    if (celebrating && !wasCelebrating_) {
        ++counters_.wins;
        campaignUntil_ = -1;
    }
    if (wasDealing_ && !dealing && game.InputEnabled())
        ++counters_.deals;
    if (game.MoveCount() == model::MoveLimit && lastMoveCount_ < model::MoveLimit)
        ++counters_.historyFull;
    wasCelebrating_ = celebrating;
    wasDealing_ = dealing;
    lastMoveCount_ = game.MoveCount();
}

// ---- pointer and buttons

QPoint Monkey::RandomPoint() {
    const TForm1& form = *table_.form;
    Game& game = table_.game();
    const int kind = Uniform(0, 99);
    if (kind < 25) {
        const TKarta& card = game.DeckCard(Uniform(1, CardCount));
        return table_.ToWindow(card.pos() +
                               QPoint(Uniform(0, CardWidth - 1), Uniform(0, CardHeight - 1)));
    }
    if (kind < 40) {
        const TStolik& pile = *game.Piles[Uniform(1, PileCount)];
        const TKarta* top = pile.TopCard();
        if (top)
            return table_.ToWindow(TestTable::GripOf(*top));
        return table_.ToWindow(pile.geometry().center());
    }
    if (kind < 55) {
        const TStolik& pile = *game.Piles[Uniform(1, PileCount)];
        return table_.ToWindow(pile.pos() +
                               QPoint(Uniform(0, PileWidth - 1), Uniform(0, PileHeight - 1)));
    }
    if (kind < 70)
        return {Uniform(0, form.width() - 1), Uniform(0, form.height() - 1)};
    if (kind < 82) // the toolbar: its buttons, the status label and the bare strip
        return {Uniform(0, 650), Uniform(0, 28)};
    // Outside the window on at least one side.
    QPoint outside(Uniform(-300, form.width() + 300), Uniform(-300, form.height() + 300));
    if (Chance(0.5))
        outside.setX(Chance(0.5) ? Uniform(-300, -1) : Uniform(form.width(), form.width() + 300));
    else
        outside.setY(Chance(0.5) ? Uniform(-300, -1) : Uniform(form.height(), form.height() + 300));
    return outside;
}

Qt::MouseButton Monkey::RandomButton() {
    const int r = Uniform(0, 99);
    return r < 70 ? Qt::LeftButton : r < 85 ? Qt::RightButton : Qt::MiddleButton;
}

void Monkey::Press(QPoint window, Qt::MouseButton button) {
    pointer_ = window;
    buttonsDown_.insert(button);
    QTest::mousePress(table_.form->windowHandle(), button, {}, window);
}

void Monkey::Release(QPoint window, Qt::MouseButton button) {
    pointer_ = window;
    buttonsDown_.erase(button);
    QTest::mouseRelease(table_.form->windowHandle(), button, {}, window);
}

void Monkey::ReleaseAll() {
    while (!buttonsDown_.empty())
        Release(pointer_, static_cast<Qt::MouseButton>(*buttonsDown_.begin()));
}

// A card still held once every button is up is dropped by a click on a card, as a player
// would do it.
void Monkey::LetGoOfHeldCard() {
    ReleaseAll();
    Game& game = table_.game();
    if (!game.model.Dragging())
        return;
    QWidget* client = table_.form->Client();
    for (int i = 1; i <= CardCount; ++i) {
        const QPoint grip = TestTable::GripOf(game.DeckCard(i));
        if (grip.y() > PileOrigin(1).y() && client->childAt(grip) == &game.DeckCard(i)) {
            Press(table_.ToWindow(grip), Qt::LeftButton);
            Release(table_.ToWindow(grip), Qt::LeftButton);
            return;
        }
    }
}

// Mostly a card the player may pick up, sometimes any card.
TKarta& Monkey::CardToPress() {
    Game& game = table_.game();
    std::vector<TKarta*> movable;
    for (int p = 1; p <= PileCount; ++p)
        if (TKarta* top = game.Piles[p]->TopCard(); top && top->Movable())
            movable.push_back(top);
    if (movable.empty() || Chance(0.2))
        return game.DeckCard(Uniform(1, CardCount));
    return *movable[static_cast<std::size_t>(Uniform(0, static_cast<int>(movable.size()) - 1))];
}

// ---- commands and boxes

void Monkey::Command(QWidget* button, bool keyboardOnly) {
    const int way = keyboardOnly ? 1 : Uniform(0, 2);
    if (way == 0) {
        ReleaseAll();
        const QPoint centre = button->mapTo(table_.form.get(), button->rect().center());
        Press(centre, Qt::LeftButton);
        Release(centre, Qt::LeftButton);
    } else if (way == 1) {
        KeyClick(button);
    } else {
        static_cast<QPushButton*>(button)->click();
    }
}

void Monkey::KeyClick(QWidget* button) {
    button->setFocus(Qt::TabFocusReason);
    const int key = Uniform(0, 2);
    QTest::keyClick(button, key == 0 ? Qt::Key_Space : key == 1 ? Qt::Key_Return : Qt::Key_Enter);
}

// Closes the box the next command opens: the timer fires inside the box's own event loop.
// A box not there yet is looked for again a few times.
void Monkey::ArmBoxCloser() {
    auto tries = std::make_shared<int>(20);
    auto attempt = std::make_shared<std::function<void()>>();
    *attempt = [this, tries, attempt] {
        if (QApplication::activeModalWidget()) {
            CloseBox();
            *attempt = nullptr; // ends the cycle of owners
        } else if (--*tries > 0) {
            QTimer::singleShot(1, [attempt] {
                if (*attempt)
                    (*attempt)();
            });
        } else {
            *attempt = nullptr;
        }
    };
    QTimer::singleShot(0, [attempt] {
        if (*attempt)
            (*attempt)();
    });
}

void Monkey::CloseBox() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    ++counters_.boxesClosed;
    // The running game's timers keep ticking under a box, and the table ignores the mouse.
    TForm1& form = *table_.form;
    if (Chance(0.5)) {
        const int ticks = Uniform(1, 300);
        for (int i = 0; i < ticks; ++i) {
            form.Trozd.Fire();
            form.Timer.Fire();
        }
    }
    if (Chance(0.3)) {
        const QPoint point = RandomPoint();
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, point);
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (Chance(0.5))
            box->button(QMessageBox::Ok)->click();
        else
            QTest::keyClick(box, Chance(0.5) ? Qt::Key_Escape : Qt::Key_Return);
    } else if (auto* dialog = qobject_cast<QColorDialog*>(modal)) {
        if (Chance(0.5)) {
            dialog->setCurrentColor(QColor(Uniform(0, 255), Uniform(0, 255), Uniform(0, 255)));
            dialog->accept();
        } else {
            dialog->reject();
        }
    } else if (auto* other = qobject_cast<QDialog*>(modal)) {
        other->reject();
    } else {
        modal->close();
    }
}

// ---- moves

bool Monkey::Playable() const {
    const TForm1& form = *table_.form;
    return table_.game().InputEnabled() && !form.Trozd.Enabled() && !form.Timer.Enabled();
}

std::vector<Monkey::Move> Monkey::LegalMoves() const {
    Game& game = table_.game();
    std::vector<Move> moves;
    for (int a = 1; a <= PileCount; ++a) {
        const TStolik& from = *game.Piles[a];
        const TKarta* card = from.TopCard();
        if (!card || !card->Movable() || IsBlue(from))
            continue;
        for (int b = 1; b <= PileCount; ++b)
            if (b != a && play::MayPlace(*game.Piles[b], *card))
                moves.push_back({a, b});
    }
    return moves;
}

// The move that gathers most cards of one rank; a pile dealt four of a rank is worth
// opening (its top card goes aside and returns to complete the set).
bool Monkey::PickGoodMove(Move& move) {
    Game& game = table_.game();
    const std::vector<Move> moves = LegalMoves();
    if (moves.empty())
        return false;
    double best = -1e9;
    std::vector<Move> bestMoves;
    for (const Move& m : moves) {
        const TStolik& from = *game.Piles[m.from];
        const TStolik& to = *game.Piles[m.to];
        double gain = (to.Count() == 0 ? 1 : 1 + TopRun(to)) - TopRun(from);
        if (to.Count() == 0 && FourOfOneRank(from))
            gain = 0.5;
        else if (to.Count() == 0 && TopRun(from) == 1 && from.Count() > 1)
            gain = 0.1;
        if (gain > best) {
            best = gain;
            bestMoves.clear();
        }
        if (gain == best)
            bestMoves.push_back(m);
    }
    if (best <= 0) {
        if (!Chance(0.3))
            return false;
        move = moves[static_cast<std::size_t>(Uniform(0, static_cast<int>(moves.size()) - 1))];
        return true;
    }
    move = bestMoves[static_cast<std::size_t>(Uniform(0, static_cast<int>(bestMoves.size()) - 1))];
    return true;
}

// Drags the top card of `move.from` onto `move.to`; the move is legal, so the card must land.
bool Monkey::DragMove(Move move, const QString& what) {
    Game& game = table_.game();
    TKarta* card = game.Piles[move.from]->TopCard();
    ReleaseAll();
    table_.DragTop(move.from, move.to);
    pointer_ = table_.ToWindow(game.Piles[move.to]->geometry().center());
    if (game.Piles[move.to]->TopCard() == card && card->PileNo() == move.to)
        return true;
    violations_ << QStringLiteral("seed %1 step %2 (%3): %4 of card %5 from pile %6 to pile %7 "
                                  "did not land (it lies on pile %8)")
                       .arg(seed_)
                       .arg(context_.step)
                       .arg(context_.kind, what)
                       .arg(card->Number())
                       .arg(move.from)
                       .arg(move.to)
                       .arg(card->PileNo());
    return false;
}

Monkey::Layout Monkey::Snapshot() const {
    Game& game = table_.game();
    Layout layout;
    for (int p = 1; p <= PileCount; ++p)
        for (int k = 0; k < game.Piles[p]->Count(); ++k)
            layout[static_cast<std::size_t>(p)].push_back(game.Piles[p]->Slot(k)->Number());
    return layout;
}

void Monkey::CompareLayout(const Layout& expected, const QString& what) {
    const Layout now = Snapshot();
    for (int p = 1; p <= PileCount; ++p) {
        const auto& want = expected[static_cast<std::size_t>(p)];
        const auto& got = now[static_cast<std::size_t>(p)];
        if (want != got)
            violations_ << QStringLiteral("seed %1 step %2 (%3): after %4 pile %5 holds %6, "
                                          "before the move it held %7")
                               .arg(seed_)
                               .arg(context_.step)
                               .arg(context_.kind, what)
                               .arg(p)
                               .arg(Describe(got), Describe(want));
    }
}

void Monkey::Undo() {
    Command(table_.form->Button3);
}

void Monkey::DoMoveAndUndo() {
    if (!Playable())
        return;
    LetGoOfHeldCard();
    Game& game = table_.game();
    std::vector<Move> moves = LegalMoves();
    if (moves.empty())
        return;
    Move move = moves[static_cast<std::size_t>(Uniform(0, static_cast<int>(moves.size()) - 1))];
    const Layout before = Snapshot();
    const int countBefore = game.MoveCount();
    if (!DragMove(move, QStringLiteral("move")))
        return;
    if (table_.form->Timer.Enabled())
        return; // the move won the game: nothing to take back
    Check(QStringLiteral("the move"));
    Undo();
    ++counters_.undoChecks;
    CompareLayout(before, QStringLiteral("undo of %1 -> %2").arg(move.from).arg(move.to));
    const int expectedCount = countBefore < model::MoveLimit ? countBefore : model::MoveLimit - 1;
    if (game.MoveCount() != expectedCount)
        violations_ << QStringLiteral("seed %1 step %2 (%3): MoveCount %4 after a move and its "
                                      "undo, %5 expected")
                           .arg(seed_)
                           .arg(context_.step)
                           .arg(context_.kind)
                           .arg(game.MoveCount())
                           .arg(expectedCount);
}

// Moves one card to and fro until the history is full and some moves past that, then takes
// moves back one by one, each time comparing the table with how it was before that move.
void Monkey::DoFillHistory() {
    if (!Playable())
        return;
    LetGoOfHeldCard();
    Game& game = table_.game();
    // A card that can go to and fro between two piles without completing a set on
    // either: one that may return onto the card beneath it, or one moved between two
    // empty piles.
    Move pair;
    bool found = false;
    std::vector<int> empty;
    for (int p = 1; p <= PileCount; ++p)
        if (game.Piles[p]->Count() == 0)
            empty.push_back(p);
    for (const Move& m : LegalMoves()) {
        const TStolik& from = *game.Piles[m.from];
        const TStolik& to = *game.Piles[m.to];
        const TKarta& card = *from.TopCard();
        const bool mayReturn =
            from.Count() == 1 || from.Slot(from.Count() - 2)->Rank() == card.Rank();
        const bool completesThere = to.Count() == 3 && TopRun(to) == 3;
        if (mayReturn && !FourOfOneRank(from) && !completesThere) {
            pair = m;
            found = true;
            break;
        }
    }
    if (!found && empty.size() >= 2) {
        for (const Move& m : LegalMoves())
            if (m.to == empty[0] && m.from != empty[1]) {
                if (!DragMove(m, QStringLiteral("move aside")))
                    return;
                Check(QStringLiteral("move aside"));
                pair = {empty[0], empty[1]};
                found = true;
                break;
            }
    }
    if (!found)
        return;
    const int moves = model::MoveLimit - game.MoveCount() + Uniform(1, 15);
    std::deque<Layout> before;
    for (int i = 0; i < moves; ++i) {
        const Move move = i % 2 == 0 ? pair : Move{pair.to, pair.from};
        before.push_back(Snapshot());
        const bool wasFull = game.MoveCount() == model::MoveLimit;
        if (!DragMove(move, QStringLiteral("fill move %1").arg(i + 1)))
            return;
        counters_.movesOnFullHistory += wasFull;
        Check(QStringLiteral("fill move %1").arg(i + 1));
        if (!violations_.isEmpty())
            return;
    }
    const int undos = Chance(0.3) ? model::MoveLimit + 2 : Uniform(1, 8);
    for (int j = 1; j <= undos; ++j) {
        const int countBefore = game.MoveCount();
        Undo();
        if (countBefore == 0) {
            if (game.MoveCount() != 0)
                violations_ << QStringLiteral("seed %1 step %2: undo with an empty history left "
                                              "MoveCount %3")
                                   .arg(seed_)
                                   .arg(context_.step)
                                   .arg(game.MoveCount());
            continue;
        }
        if (static_cast<std::size_t>(j) <= before.size()) {
            ++counters_.undoChecks;
            CompareLayout(before[before.size() - static_cast<std::size_t>(j)],
                          QStringLiteral("undo %1 of a full history").arg(j));
        }
        if (game.MoveCount() != countBefore - 1)
            violations_ << QStringLiteral("seed %1 step %2: undo %3 took MoveCount from %4 to %5")
                               .arg(seed_)
                               .arg(context_.step)
                               .arg(j)
                               .arg(countBefore)
                               .arg(game.MoveCount());
        Check(QStringLiteral("undo %1").arg(j));
        if (!violations_.isEmpty())
            return;
    }
}

void Monkey::DoTicks(bool deal) {
    toolkit::TTimer& timer = deal ? table_.form->Trozd : table_.form->Timer;
    const int ticks = Chance(0.5) ? Uniform(1, 40) : Uniform(40, 700);
    for (int i = 1; i <= ticks && violations_.isEmpty(); ++i) {
        timer.Fire();
        Check(QStringLiteral("tick %1").arg(i));
    }
}
