/*
 * Tries the requirements of a plan item in order and returns the first open piece that overlaps
 * the dropped assignment in time, or null.
 */
#include "commands/OpenAssignmentFinder.h"

#include "commands/FreedPiece.h"
#include "core/Assignment.h"
#include "core/PlanItem.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"

OpenAssignmentFinder::OpenAssignmentFinder(PlanItem<Task, Resource, Time>* item,
                                           Assignment<Resource, Task, Time>* dropped, int allLines)
    : item_(item), dropped_(dropped), allLines_(allLines)
{
}

Assignment<Task, Resource, Time>* OpenAssignmentFinder::Find() const
{
    for (auto* line : item_->GetRequirements()) {
        // Without allLines_, a requirement already split into two or more pieces is passed over,
        // even if one of them is open and would overlap.
        if (!allLines_ && line->GetAssignments().Count() >= 2) continue;
        if (auto* piece = FirstOpenOverlapping(*line, dropped_->GetRange())) return piece;
    }
    return nullptr;
}
