/*
 * Wires the solver's helpers together. The order matters because later parts are handed earlier
 * ones: the hint and the demo share one ShortestWins, and the hint, the way back and the demo
 * share one VerdictWatch.
 */
#include "Assistant.h"

#include "model/GameController.h"

Assistant::Assistant(model::GameController& controller, const TableControls& controls,
                     QLabel* verdict, QLabel* note, QWidget* client, toolkit::Services& services,
                     std::function<void()> undo)
    : verdict_(controller.table(), verdict, note, services), wins_(controller.table()),
      hint_(controls, client, wins_, verdict_, services),
      wayBack_(controller.table(), verdict_, std::move(undo)),
      demo_(controller, wins_, verdict_, services, [this] { verdict_.TableChanged(); }) {}
