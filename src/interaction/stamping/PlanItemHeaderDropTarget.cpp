/*
 * Passes header drags and drops to the row's behaviour, with the payload handed over as an LPARAM;
 * a row without a behaviour refuses the drag and ignores the drop.
 */
#include "interaction/stamping/PlanItemHeaderDropTarget.h"

#include "dragdrop/PlanItemRep.h"
#include "views/rows/PlanItemRepBehaviour.h"

DropAnswer PlanItemHeaderDropTarget::CanDrop(int kind, void* payload, POINT rowPoint, POINT)
{
    PlanItemRepBehaviour* behaviour = rep_->GetBehaviour();
    const int accepted =
        behaviour ? behaviour->CanDropOnHeader(kind, reinterpret_cast<LPARAM>(payload), rowPoint) : 0;
    // Any nonzero answer becomes exactly 1.
    return DropAnswer{accepted ? 1 : 0, 1};
}

// A header drop changes what the behaviour changes and records no command.
Command* PlanItemHeaderDropTarget::Drop(int kind, void* payload, POINT rowPoint, POINT)
{
    if (PlanItemRepBehaviour* behaviour = rep_->GetBehaviour())
        behaviour->DropOnHeader(kind, reinterpret_cast<LPARAM>(payload), rowPoint);
    return nullptr;
}
