/*
 * Forwards the question and the drop unchanged to the row it was made with, which must therefore
 * not be null.
 */
#include "interaction/stamping/PlanItemRepDropTarget.h"

#include "dragdrop/PlanItemRep.h"

DropAnswer PlanItemRepDropTarget::CanDrop(int kind, void* payload, POINT rowPoint, POINT startPoint)
{
    return rep_->CanDrop(kind, payload, rowPoint, startPoint);
}

Command* PlanItemRepDropTarget::Drop(int kind, void* payload, POINT rowPoint, POINT startPoint)
{
    return rep_->Drop(kind, payload, rowPoint, startPoint);
}
