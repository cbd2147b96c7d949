#include "PlayerSettings.h"

#include <QDir>
#include <optional>

namespace {

std::optional<QString> AbsoluteFolder(const char* variable, const QString& below) {
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty() || !QDir::isAbsolutePath(value))
        return std::nullopt;
    return QDir::cleanPath(value + below);
}

// The user's configuration folder, as the desktop defines it; none rather than the file
// system's root when the environment names no home.
std::optional<QString> ConfigFolder() {
    if (auto folder = AbsoluteFolder("XDG_CONFIG_HOME", QString()))
        return folder;
    return AbsoluteFolder("HOME", QStringLiteral("/.config"));
}

} // namespace

QString PlayerSettingsPlace() {
    const std::optional<QString> folder = ConfigFolder();
    return folder ? *folder + QStringLiteral("/floranty/floranty.conf")
                  : QStringLiteral("brak folderu użytkownika: HOME nie jest ustawione");
}

std::unique_ptr<QSettings> OpenPlayerSettings() {
    if (!ConfigFolder()) // a file without a name: reads nothing, writes nowhere
        return std::make_unique<QSettings>(QString(), QSettings::IniFormat);
    return std::make_unique<QSettings>(PlayerSettingsPlace(), QSettings::IniFormat);
}

std::string_view WhereKeptText() {
    return "Ustawienia (kolor stołu, widoczność oceny, tylko rozdania do wygrania) są zapisywane\n"
           "w ~/.config/floranty/floranty.conf; każda gra jest zapisywana w\n"
           "~/.local/share/floranty/floranty.sqlite ($XDG_DATA_HOME/floranty, jeśli ustawione).\n";
}
