/*
 * Walks the item's requirements and returns the first match found by FirstOpenOverlapping,
 * changing nothing.
 */
#include "commands/assignments/OpenAssignmentFinder.h"

#include "commands/assignments/FreedPiece.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

OpenAssignmentFinder::OpenAssignmentFinder(PlanItem<Task, Resource, Time>* item,
                                           Assignment<Resource, Task, Time>* dropped, int allLines)
    : item_(item), dropped_(dropped), allLines_(allLines)
{
}

Assignment<Task, Resource, Time>* OpenAssignmentFinder::Find() const
{
    for (auto* line : item_->GetRequirements()) {
        // A line split into 08:00-10:00 and 10:00-12:00 holds two pieces and is passed over here,
        // even if one of them is open and would fit.
        if (!allLines_ && line->GetAssignments().Count() >= 2) continue;
        if (auto* piece = FirstOpenOverlapping(*line, dropped_->GetRange())) return piece;
    }
    return nullptr;
}
