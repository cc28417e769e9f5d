#pragma once

#include "interaction/stamping/PlanItemDropTarget.h"

class PlanItemRep;

// The cell part of a row: its drop handlers decide.
class PlanItemRepDropTarget : public PlanItemDropTarget
{
public:
    explicit PlanItemRepDropTarget(PlanItemRep* rep) : rep_(rep) {}

    DropAnswer CanDrop(int kind, void* payload, POINT rowPoint, POINT startPoint) override;
    Command* Drop(int kind, void* payload, POINT rowPoint, POINT startPoint) override;

private:
    PlanItemRep* rep_; // not owned
};
