/*
 * Loads and stores the player's choices, opening the settings afresh for each call. Saves go
 * through one function that reports failure; loads fall back to a default when the key is absent.
 */
#include "PlayerSettings.h"

namespace {

const QString VerdictShownKey = QStringLiteral("assist/verdictShown");
const QString WinnableOnlyKey = QStringLiteral("deal/winnableOnly");

} // namespace

bool SavePlayerSetting(const QString& key, const QVariant& value) {
    const auto settings = OpenPlayerSettings();
    if (settings->fileName().isEmpty()) // no place of the user's own to write to
        return false;
    settings->setValue(key, value);
    // Writes now, since status tells of a failed write only after the attempt.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool LoadVerdictShown() {
    return OpenPlayerSettings()->value(VerdictShownKey, true).toBool();
}

bool SaveVerdictShown(bool shown) {
    return SavePlayerSetting(VerdictShownKey, shown);
}

bool LoadWinnableOnly() {
    return OpenPlayerSettings()->value(WinnableOnlyKey, false).toBool();
}

bool SaveWinnableOnly(bool on) {
    return SavePlayerSetting(WinnableOnlyKey, on);
}
