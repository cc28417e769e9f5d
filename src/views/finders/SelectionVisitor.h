#pragma once

class PlanItemRep;

// What a selection walk does with each selected row; 0 ends the walk.
class SelectionVisitor
{
public:
    virtual ~SelectionVisitor() = default;
    virtual int Visit(PlanItemRep* rep) = 0;
};
