#pragma once

#include "core/framework/ModelForward.h"

// One row of the project list: the project it shows (not owned). The list window owns the
// handlers; the rows refer to them.
struct ProjectHandler {
    Project<Time>* project = nullptr;
};
