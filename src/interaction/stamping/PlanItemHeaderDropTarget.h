#pragma once

#include "interaction/stamping/PlanItemDropTarget.h"

class PlanItemRep;

// The header of a row: its behaviour decides, and every row behaviour refuses header drops.
class PlanItemHeaderDropTarget : public PlanItemDropTarget
{
public:
    explicit PlanItemHeaderDropTarget(PlanItemRep* rep) : rep_(rep) {}

    DropAnswer CanDrop(int kind, void* payload, POINT rowPoint, POINT startPoint) override;
    Command* Drop(int kind, void* payload, POINT rowPoint, POINT startPoint) override;

private:
    PlanItemRep* rep_; // not owned
};
