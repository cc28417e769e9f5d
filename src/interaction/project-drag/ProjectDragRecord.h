#pragma once

#include "core/framework/ModelForward.h"
#include "dragdrop/DragingProjectActivity.h"

#include <map>
#include <memory>

// What the drag of a whole plan project carries: the drag record of the grabbed activity of the
// project's template copy (owned), the grabbed plan activity and the lookup from the copy's
// activities to the plan activities they stand for (the scenario's).
struct ProjectDragRecord {
    std::unique_ptr<DragingProjectActivity<TimeSpan>> dragObject;
    ProjectActivity<Time>* activity = nullptr; // not owned
    std::map<ProjectActivity<TimeSpan>*, ProjectActivity<Time>*>* lookup = nullptr;
};
