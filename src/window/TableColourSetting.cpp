#include "TableColourSetting.h"

#include "PlayerSettings.h"

#include <QRegularExpression>
#include <memory>

namespace {

const QString ColourKey = QStringLiteral("table/colour");

} // namespace

std::optional<toolkit::TColor> LoadTableColour() {
    const auto settings = OpenPlayerSettings();
    if (settings->status() != QSettings::NoError)
        return std::nullopt;
    const QString value = settings->value(ColourKey).toString();
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!form.match(value).hasMatch())
        return std::nullopt;
    return toolkit::FromQColor(QColor(value));
}

bool SaveTableColour(toolkit::TColor colour) {
    return SavePlayerSetting(ColourKey, toolkit::ToQColor(colour).name());
}
