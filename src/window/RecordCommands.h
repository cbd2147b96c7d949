#pragma once

class CommandTarget;

// S shows the statistics (a deal of their list can be played again), Ctrl+T deals the
// day's deal.
void ShowStatistics(CommandTarget& form);
void DealDayDeal(CommandTarget& form);
// The hint, the way back or the demo is used in the game in play.
void HelpUsed(CommandTarget& form);
