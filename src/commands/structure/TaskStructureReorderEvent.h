#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/Command.h"
#include "core/plan/TaskStructureVisitor.h"

#include <memory>

// Asks the activity views of the plan to visit their task rows in display order, so that every
// shown task is linked to the sibling shown above it.
class TaskStructureReorderEvent : public ModifiedEvent
{
public:
    explicit TaskStructureReorderEvent(PlanKey context)
        : context_(context), visitor_(std::make_unique<TaskStructureVisitor>())
    {
    }
    PlanKey GetContext() const { return context_; }
    TaskStructureVisitor& GetVisitor() const { return *visitor_; }

private:
    PlanKey context_;
    std::unique_ptr<TaskStructureVisitor> visitor_;
};
