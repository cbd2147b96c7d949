#pragma once

#include <QString>

namespace record {

inline constexpr const char* RecordFileName = "floranty.sqlite";

// The folder the player's games are kept in: on Linux $XDG_DATA_HOME/floranty, else
// $HOME/.local/share/floranty; on Windows %LOCALAPPDATA%\floranty. Empty when the system
// names no such folder: the games are then kept nowhere rather than somewhere the player
// never chose.
QString RecordFolder();

} // namespace record
