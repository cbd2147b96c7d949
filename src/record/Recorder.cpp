/*
 * Turns table changes into stored games: Notify sorts a change, Step begins a row at the first
 * move and adds to it, and EndGame closes the row and passes it to Judge. The id in game_ steers
 * this: 0 before the first move, -1 for a game played but not stored, positive for a row in the
 * file. Solver jobs given to runner_ return a second function, and the members and the store are
 * touched there, not in the search itself.
 */
#include "Recorder.h"

#include "MovesText.h"
#include "Solving.h"

#include <algorithm>

namespace record {

// Holds file and runner by reference, so both must outlive the recorder.
Recorder::Recorder(RecordFile& file, WorkRunner& runner, qint64 ownPid, Clock clock, Alive alive)
    : file_(file), store_(file.Database()), runner_(runner), ownPid_(ownPid),
      clock_(std::move(clock)), alive_(std::move(alive)) {}

QString Recorder::Now() const {
    return clock_().toUTC().toString(Qt::ISODateWithMs);
}

// Saturates: a clock set back counts nothing, a stored time near the limit stays below it.
qint64 Recorder::PlayMs() const {
    const qint64 now = std::clamp(sessionStart_.msecsTo(clock_()), qint64{0}, MaxPlayMs);
    // Both parts are capped at 3,162,240,000,000 ms, so adding them cannot overflow before the
    // last cap applies.
    return std::min(std::clamp(playMsBefore_, qint64{0}, MaxPlayMs) + now, MaxPlayMs);
}

void Recorder::SayNotice() {
    const QString notice = file_.Notice();
    if (notice.isEmpty() || notice == lastNotice_)
        return;
    // The text counts as said even while onNotice is unset, so the callback must be in place
    // before the first call.
    lastNotice_ = notice;
    if (onNotice)
        onNotice(notice);
}

// Store writes pass their outcome through here, so that one failure both stops the keeping and
// tells the player.
bool Recorder::Wrote(bool ok) {
    if (!ok) {
        file_.StopKeeping();
        SayNotice();
    }
    return ok;
}

void Recorder::Notify(const model::Change& change, const model::Table& table) {
    using model::StepKind;
    using model::What;
    switch (change.what) {
    case What::ShuffleBegun:
    case What::TableCleared:
        // After a win this finds game_ already emptied and does nothing, so a won game is not
        // ended twice.
        EndGame(false);
        continuing_ = false;
        wonDeck_.reset();
        if (change.what == What::ShuffleBegun && change.dealNumber != dayDealNumber_)
            dayDate_.clear();
        return;
    case What::DealFinished:
        DealReady(table);
        return;
    case What::TableRestored:
        // Continue has already filled game_ for this table; going on to EndGame would end the very
        // game being taken up.
        if (continuing_) {
            continuing_ = false;
            return;
        }
        EndGame(false);
        wonDeck_.reset();
        dayDate_.clear();
        // A table restored with moves already made has no recorded beginning, so Step ignores what
        // is played on it.
        dealReady_ = table.history.MoveCount == 0 && table.InputEnabled();
        if (dealReady_)
            DealReady(table);
        return;
    case What::MoveMade:
        // The flag says whether the step adds to the moves: a move made, undone and redone gives 2
        // moves and 1 undo.
        Step({StepKind::Made, change.move}, true);
        break;
    case What::MoveUndone:
        Step({StepKind::Undone, change.move}, false);
        break;
    case What::MoveRedone:
        Step({StepKind::Redone, change.move}, true);
        break;
    case What::RedoDropped:
        // The game forgot the moves it could no longer make again: so does its replay.
        Step({StepKind::RedoCleared, {}}, false);
        return;
    case What::CardPutBack:
        if (change.completed)
            Step({StepKind::CompletedInPlace,
                  {change.pile, change.pile, model::Table::RankOf(change.card)}},
                 true);
        break;
    default:
        return;
    }
    // Comes after Step, so the winning move is in the row before the game is closed.
    if (change.won)
        EndGame(true);
}

void Recorder::DealReady(const model::Table& table) {
    game_ = GameRow{};
    seq_ = 0;
    game_.deck = model::DealtDeckOf(table);
    game_.dealNumber = table.DealNumber;
    if (table.DealNumber == dayDealNumber_ && !dayDate_.isEmpty())
        game_.dayDate = dayDate_;
    dealReady_ = true;
    WantShortest(game_.deck);
}

void Recorder::Step(const model::PlayedStep& step, bool counts) {
    if (!dealReady_)
        return;
    if (game_.id == 0) {
        // The row waits for a real move, so a deal looked at and left leaves nothing in the file.
        if (step.kind != model::StepKind::Made && step.kind != model::StepKind::CompletedInPlace)
            return;
        sessionStart_ = clock_();
        playMsBefore_ = 0;
        if (file_.Kept())
            game_.id = store_.Begin(game_, Now(), ownPid_);
        if (file_.Kept() && !Wrote(game_.id != 0))
            return;
        if (!file_.Kept())
            game_.id = -1; // played, not kept
    }
    if (step.kind == model::StepKind::Undone)
        ++game_.undos;
    if (counts)
        ++game_.moves;
    // The counters and time are brought up to date before the write, since AddStep is handed the
    // whole row along with the step.
    game_.playMs = PlayMs();
    game_.steps.push_back(step);
    ++seq_;
    if (file_.Kept() && game_.id > 0 && Wrote(WriteStep(step)))
        Written();
}

// A number already taken (a row the game did not write) is no reason to lose the step:
// it goes after the highest one stored.
bool Recorder::WriteStep(const model::PlayedStep& step) {
    if (store_.AddStep(game_, seq_, step))
        return true;
    const std::optional<int> last = store_.LastSeq(game_.id);
    // A highest number below the one tried means the number was free and the write failed for
    // another reason. With 5 tried and 7 stored, the step goes in as 8.
    if (!last || *last < seq_)
        return false;
    seq_ = *last + 1;
    return store_.AddStep(game_, seq_, step);
}

void Recorder::Written() {
    if (++writesSinceCheckpoint_ < CheckpointEvery)
        return;
    writesSinceCheckpoint_ = 0;
    runner_.Run([path = file_.Path()](const std::atomic<bool>&) -> WorkRunner::Finish {
        CheckpointFile(path);
        return {};
    });
}

void Recorder::HelpUsed() {
    if (game_.helpUsed)
        return;
    // Help used before the first move has no row to mark yet; it waits in game_, which Begin is
    // given later.
    game_.helpUsed = true;
    if (file_.Kept() && game_.id > 0)
        Wrote(store_.SetHelpUsed(game_.id));
}

void Recorder::DayDealComing(std::uint32_t dealNumber, const QString& day) {
    dayDealNumber_ = dealNumber;
    dayDate_ = day;
}

void Recorder::EndGame(bool won) {
    const GameRow game = game_;
    const bool kept = game.id > 0 && file_.Kept();
    // Emptied before the writes and callbacks below, which work on the copy; PlayMs still counts
    // from the session fields, which stay as they were.
    game_ = GameRow{};
    dealReady_ = false;
    if (game.id == 0)
        return;
    GameRow ended = game;
    ended.won = won;
    ended.playMs = PlayMs();
    if (won) {
        wonDeck_ = ended.deck;
        wonMoves_ = ended.moves;
        SayWinText();
    }
    if (kept && Wrote(store_.End(ended, Now())))
        Judge(ended);
}

void Recorder::Judge(const GameRow& game) {
    // Steps that do not replay from their deck would give the solver nothing to judge, so the game
    // is marked and left out.
    if (!game.sound || !model::ReplayGame(game.deck, game.dealNumber, game.steps)) {
        Wrote(store_.MarkUnjudgeable(game.id));
        return;
    }
    runner_.Run([this, game](const std::atomic<bool>& cancel) -> WorkRunner::Finish {
        const std::optional<SolvedGame> solved = SolveGame(game.deck, game.steps, cancel);
        if (!solved)
            return {};
        return [this, game, solved = *solved] {
            // Asked again because keeping may have stopped while the solver was running.
            if (file_.Kept())
                Wrote(
                    store_.Judge(game.id, record::Judge(game.won, game.helpUsed, solved), solved));
        };
    });
}

void Recorder::JudgeWaitingGames(int limit) {
    if (!file_.Kept())
        return;
    for (const GameRow& game : store_.Unjudged(limit))
        Judge(game);
}

void Recorder::WantShortest(const model::DeckCards& deck) {
    if (shortest_.contains(deck))
        return;
    // The empty entry goes in before the search starts, so a second request for the same deck
    // starts no second search.
    shortest_[deck] = std::nullopt;
    runner_.Run([this, deck](const std::atomic<bool>& cancel) -> WorkRunner::Finish {
        bool cancelled = false;
        const std::optional<int> moves = ShortestFromDeal(deck, cancel, &cancelled);
        if (cancelled)
            return {};
        return [this, deck, moves] {
            shortest_[deck] = moves;
            // The win may have been announced before this number was known; the text is said again
            // if that deck is still the last one won.
            if (wonDeck_ == deck)
                SayWinText();
        };
    });
}

void Recorder::SayWinText() {
    if (!onWinText || !wonDeck_)
        return;
    const auto known = shortest_.find(*wonDeck_);
    onWinText(WinMovesText(wonMoves_, known != shortest_.end() ? known->second : std::nullopt));
}

std::optional<model::Table> Recorder::ClaimGameLeftOpen() {
    // A claimed game that does not replay is ended and the next one tried, until one replays, none
    // is left or a write fails.
    while (file_.Kept()) {
        const std::optional<GameRow> game = store_.ClaimOpen(ownPid_, alive_);
        if (!game)
            return std::nullopt;
        if (std::optional<model::Table> table = Continue(*game))
            return table;
        // Its pack or its steps cannot be trusted: kept as it stands, ended, never judged.
        if (!Wrote(store_.EndUnjudgeable(game->id, Now())))
            return std::nullopt;
    }
    return std::nullopt;
}

bool Recorder::GameHeldElsewhere() {
    return file_.Kept() && store_.OpenElsewhere(alive_);
}

void Recorder::LetGo() {
    if (file_.Kept())
        store_.LetGo(ownPid_);
}

std::optional<model::Table> Recorder::Continue(const GameRow& game) {
    std::optional<model::Table> table =
        game.sound ? model::ReplayGame(game.deck, game.dealNumber, game.steps) : std::nullopt;
    if (!table)
        return std::nullopt;
    game_ = game;
    // The next step is numbered lastSeq + 1, following on from what is stored.
    seq_ = game.lastSeq;
    playMsBefore_ = game.playMs;
    sessionStart_ = clock_();
    dealReady_ = true;
    continuing_ = true;
    WantShortest(game_.deck);
    return table;
}

} // namespace record
