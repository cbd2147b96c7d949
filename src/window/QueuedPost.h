#pragma once

#include "solver/Service.h"

class QObject;

// Hands the solver service's findings to the thread of `context` as queued calls; Qt
// drops those still waiting when `context` goes.
solver::Service::Post QueuedOn(QObject* context);

// What the game does with a solver job that threw: it says so on the error output.
solver::Service::Failed WarnOfFailure();
