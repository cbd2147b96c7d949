#pragma once

class TForm1;

// S shows the statistics (a deal of their list can be played again), Ctrl+T deals the
// day's deal.
void ShowStatistics(TForm1& form);
void DealDayDeal(TForm1& form);
// The hint, the way back or the demo is used in the game in play.
void HelpUsed(TForm1& form);
