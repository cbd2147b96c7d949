#pragma once

#include "solver/Position.h"
#include "solver/Service.h"

#include <QObject>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace model {
struct Table;
}

// Shortest wins from the table in view, for the hint and the demo: found on the solver's
// thread, remembered by table, and handed over only while the table is still the one
// they were asked for. The newest request replaces any earlier one still being worked on.
class ShortestWins : public QObject {
public:
    // The moves of a shortest win, none when the table cannot be won.
    using Use = std::function<void(const std::vector<solver::Move>& moves)>;

    // `table` is the model of the game in view.
    explicit ShortestWins(const model::Table& table);

    // Does nothing unless a game is in play.
    void Find(Use use);

private:
    const model::Table& table_;
    std::unordered_map<std::string, std::vector<solver::Move>> wins_;
    solver::Service service_; // last: its thread ends before the members it reaches
};
