/*
 * Keeps the settings in the current user's registry through QSettings.
 */
#include "PlayerSettings.h"

namespace {

// Organisation and program name the two nested keys under Software, hence floranty twice in the
// path shown to the player. Changing either means changing that text too, and leaves settings
// already stored behind.
const QString Organisation = QStringLiteral("floranty");
const QString Program = QStringLiteral("floranty");

} // namespace

// Where Windows programs keep their settings: the user's part of the registry.
QString PlayerSettingsPlace() {
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\floranty\\floranty");
}

std::unique_ptr<QSettings> OpenPlayerSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organisation,
                                       Program);
}

std::string_view WhereKeptText() {
    return "Ustawienia (kolor stołu, widoczność oceny, tylko rozdania do wygrania) są zapisywane\n"
           "w rejestrze, w HKEY_CURRENT_USER\\Software\\floranty; każda gra jest zapisywana w\n"
           "%LOCALAPPDATA%\\floranty\\floranty.sqlite.\n";
}
