#include "PlayerSettings.h"

namespace {
const QString VerdictShownKey = QStringLiteral("assist/verdictShown");
const QString WinnableOnlyKey = QStringLiteral("deal/winnableOnly");
} // namespace

std::unique_ptr<QSettings> OpenPlayerSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("floranty"), QStringLiteral("floranty"));
}

bool LoadVerdictShown() {
    const auto settings = OpenPlayerSettings();
    return settings->value(VerdictShownKey, true).toBool();
}

void SaveVerdictShown(bool shown) {
    OpenPlayerSettings()->setValue(VerdictShownKey, shown);
}

bool LoadWinnableOnly() {
    return OpenPlayerSettings()->value(WinnableOnlyKey, false).toBool();
}

void SaveWinnableOnly(bool on) {
    OpenPlayerSettings()->setValue(WinnableOnlyKey, on);
}
