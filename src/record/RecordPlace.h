#pragma once

#include <QString>

namespace record {

inline constexpr const char* RecordFileName = "floranty.sqlite";

// The folder the player's games are kept in: $XDG_DATA_HOME/floranty, else
// $HOME/.local/share/floranty. Empty when neither gives an absolute path: the games are then
// kept nowhere rather than somewhere the player never chose.
QString RecordFolder();

} // namespace record
