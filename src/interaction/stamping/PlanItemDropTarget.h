#pragma once

#include "dragdrop/DropAnswer.h"
#include "platform/win/base/Geometry.h"

class Command;

// The part of a plan row a drag is over, made for one question and deleted right after.
class PlanItemDropTarget
{
public:
    PlanItemDropTarget() = default;
    PlanItemDropTarget(const PlanItemDropTarget&) = delete;
    PlanItemDropTarget& operator=(const PlanItemDropTarget&) = delete;
    virtual ~PlanItemDropTarget() = default;

    virtual DropAnswer CanDrop(int kind, void* payload, POINT rowPoint, POINT startPoint) = 0;
    // The command of the drop, owned by the caller, or null.
    virtual Command* Drop(int kind, void* payload, POINT rowPoint, POINT startPoint) = 0;
};
