#pragma once

class TStolik;

// What the table's checker and the random player both ask of a pile as the window shows it.

// The pile shows a completed set: it is drawn in blue.
bool IsBlue(const TStolik& pile);
// The pile holds four cards, all of one rank.
bool FourOfOneRank(const TStolik& pile);
