#include "RecordLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// Keeps nothing and says why: the module is missing or damaged.
class ClosedRecord final : public record::PlayerRecord {
public:
    explicit ClosedRecord(QString why) : notice_(std::move(why)) {}

    bool Kept() const override { return false; }
    QString Notice() const override { return notice_; }
    // Only the first callback is used: the reason is told as soon as the record begins.
    void Begin(Say onNotice, Say) override { onNotice(notice_); }
    void Notify(const model::Change&, const model::Table&) override {}
    void HelpUsed() override {}
    void DayDealComing(std::uint32_t, const QString&) override {}
    std::optional<model::Table> ClaimGameLeftOpen() override { return std::nullopt; }
    std::optional<int> BestOfDay(const QString&) override { return std::nullopt; }
    record::Statistics LoadStatistics(int) override { return {}; }
    bool ClearEnded() override { return false; }

private:
    QString notice_;
};

QString ModulePath(const QString& moduleFolder) {
    const QString folder = moduleFolder.isEmpty()
                               ? QCoreApplication::applicationDirPath() + "/../lib/floranty"
                               : moduleFolder;
    return folder + "/floranty-record.so";
}

} // namespace

std::unique_ptr<record::PlayerRecord> OpenPlayerRecord(const QString& folder,
                                                       const QString& moduleFolder) {
    // Resolves the step up in the default path, so /opt/game/bin/../lib/floranty becomes
    // /opt/game/lib/floranty in messages too.
    const QString path = QDir::cleanPath(ModulePath(moduleFolder));
    if (!QFileInfo::exists(path))
        return std::make_unique<ClosedRecord>(
            QStringLiteral("gry nie są zapisywane: brak modułu zapisu (%1)").arg(path));
    // Never unloaded: the record's code stays while the game runs.
    QLibrary module(path);
    // resolve loads the library first if needed, so null covers both a failed load and a missing
    // symbol; errorString tells which.
    const auto open =
        reinterpret_cast<record::OpenRecordFunction>(module.resolve(record::OpenRecordSymbol));
    if (!open)
        return std::make_unique<ClosedRecord>(
            QStringLiteral("gry nie są zapisywane: moduł zapisu jest uszkodzony (%1)")
                .arg(module.errorString()));
    return std::unique_ptr<record::PlayerRecord>(open(folder));
}
