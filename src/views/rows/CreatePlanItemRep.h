#pragma once

class IPlanView;
class PlanItemRep;
class Task;

// Makes the row of one task: a new representation paired with the row behaviour of its kind.
class CreatePlanItemRep
{
public:
    virtual ~CreatePlanItemRep() = default;
    virtual PlanItemRep* CreateLeaf(IPlanView* view, Task* task) = 0;
    virtual PlanItemRep* CreateRoot(IPlanView* view, Task* task) = 0;
};
