/*
 * Collects the faults of one run. A listener on the controller copies the table at each announced
 * change; Check judges that copy, compares it with the game's own table, takes the Qt warnings and
 * calls the callback last.
 */
#include "Referee.h"

#include "QtWarnings.h"
#include "window/Unit1.h"

#include <utility>

Referee::Referee(TForm1& form, unsigned seed, std::function<void()> afterCheck)
    : form_(form), afterCheck_(std::move(afterCheck)),
      heard_(std::make_shared<model::Table>(form.game().model())) {
    form.game().controller().Subscribe(
        [heard = heard_, &game = form.game()](const model::Change&) { *heard = game.model(); });
    context_.seed = seed;
    TakeQtWarnings(); // what came before this run is not its doing
}

void Referee::BeginStep(long long step, const QString& kind) {
    context_.step = step;
    stepKind_ = kind;
    context_.kind = kind;
}

void Referee::Check(const QString& detail) {
    context_.kind = detail.isEmpty() ? stepKind_ : stepKind_ + QLatin1String(" / ") + detail;
    faults_ << checker_.Check(form_, *heard_, context_);
    if (!(*heard_ == form_.game().model()))
        Fail(QStringLiteral("the table changed without the controller's notification"));
    for (const QString& warning : TakeQtWarnings())
        Fail(QStringLiteral("Qt warned \"%1\"").arg(warning));
    // Runs even when faults were just added, so the callback sees the failing check too.
    afterCheck_();
}

void Referee::Fail(const QString& what) {
    faults_ << context_.Fault(what);
}

void Referee::Record(const QString& line) {
    faults_ << line;
}
