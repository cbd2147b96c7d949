/*
 * Keeps one colour in the player's settings as text. Saving writes the name QColor gives it, and
 * loading reads the same key back, turning a settings error or malformed text into an empty result
 * so the caller can choose its own default.
 */
#include "TableColourSetting.h"

#include "PlayerSettings.h"

#include <algorithm>
#include <memory>

namespace {

const QString ColourKey = QStringLiteral("table/colour");

// "#rrggbb", as SaveTableColour writes it; anything else is someone's hand or a fault.
bool IsColourText(const QString& value) {
    if (value.size() != 7 || value[0] != QLatin1Char('#'))
        return false;
    return std::all_of(value.begin() + 1, value.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    });
}

} // namespace

std::optional<toolkit::TColor> LoadTableColour() {
    const auto settings = OpenPlayerSettings();
    if (settings->status() != QSettings::NoError)
        return std::nullopt;
    const QString value = settings->value(ColourKey).toString();
    // QColor would also accept "red" or the short "#fff"; both fail here.
    if (!IsColourText(value))
        return std::nullopt;
    return toolkit::FromQColor(QColor(value));
}

bool SaveTableColour(toolkit::TColor colour) {
    return SavePlayerSetting(ColourKey, toolkit::ToQColor(colour).name());
}
