#pragma once

struct MonkeyCounters;
class TestTable;

// Counts the rare states a random-play run reaches, from what each check of the table
// sees: deals run to their last landing, wins, and the history reaching its limit.
class Tally {
public:
    // Looks at the table and counts what has changed since the last look; true when a
    // celebration has begun since then.
    bool Look(TestTable& table, MonkeyCounters& counters);

private:
    bool wasCelebrating_ = false;
    bool wasDealing_ = false;
    int lastMoveCount_ = 0;
};
