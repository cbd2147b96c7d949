#include "TableColourSetting.h"

#include <QRegularExpression>
#include <QSettings>
#include <memory>

namespace {

const QString ColourKey = QStringLiteral("table/colour");

std::unique_ptr<QSettings> OpenSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("floranty"), QStringLiteral("floranty"));
}

} // namespace

std::optional<toolkit::TColor> LoadTableColour() {
    const auto settings = OpenSettings();
    if (settings->status() != QSettings::NoError)
        return std::nullopt;
    const QString value = settings->value(ColourKey).toString();
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!form.match(value).hasMatch())
        return std::nullopt;
    return toolkit::FromQColor(QColor(value));
}

void SaveTableColour(toolkit::TColor colour) {
    OpenSettings()->setValue(ColourKey, toolkit::ToQColor(colour).name());
}
