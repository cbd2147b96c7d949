#pragma once

#include <QString>

// The rules as "Pomoc" shows them, one line each.
QString RulesHelpText();
