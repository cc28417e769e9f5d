#pragma once

#include "core/framework/ModelForward.h"

#include <map>

class CompositeCommand;

// The lookup from the activities of a dragged project's template copy to the plan activities
// they stand for.
using ProjectActivityCopyMap = std::map<ProjectActivity<TimeSpan>*, ProjectActivity<Time>*>;

// What a project drag or resize fills and how: the composite command of the gesture, and whether
// it moves activities of the plan or places a new project.
class DropProjectBehaviour
{
public:
    DropProjectBehaviour() = default;
    DropProjectBehaviour(const DropProjectBehaviour&) = delete;
    DropProjectBehaviour& operator=(const DropProjectBehaviour&) = delete;
    virtual ~DropProjectBehaviour() = default;

    // Made on the first call and the same afterwards; the caller runs or deletes it.
    virtual CompositeCommand* GetCommand() = 0;
    // Nonzero when existing activities move, 0 when a new project is placed.
    virtual int IsMove() = 0;
    virtual ProjectActivityCopyMap* GetMoveData() { return nullptr; }
    virtual Project<Time>* GetCreatedProject() { return nullptr; }
};
