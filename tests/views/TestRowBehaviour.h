#pragma once

#include "views/rows/PlanItemRepBehaviour.h"

#include <functional>

class Command;

// A row behaviour that keeps every default but the sequence flag and the commands a test gives it.
class TestRowBehaviour : public PlanItemRepBehaviour
{
public:
    TestRowBehaviour(IPlanView* view, PlanItemRep* rep, int outside)
        : PlanItemRepBehaviour(view, rep), outside_(outside)
    {
    }
    // Made when the row is removed or moved in the grid, when set.
    std::function<Command*()> removeCommand;
    std::function<Command*(PlanItemRep*)> moveCommand;
    int refusesParent = 0;
    Command* CreateRemoveCommand() override { return removeCommand ? removeCommand() : nullptr; }
    Command* CreateMoveUnderCommand(PlanItemRep* parent) override
    {
        return moveCommand ? moveCommand(parent) : nullptr;
    }
    Command* CreateMoveToTopCommand() override { return moveCommand ? moveCommand(nullptr) : nullptr; }
    Command* CreateMoveAfterCommand(PlanItemRep* target) override
    {
        return moveCommand ? moveCommand(target) : nullptr;
    }
    int RefusesParent(PlanItemRep*) override { return refusesParent; }
    void Accept(PlanItemRepBehaviourVisitor&) override {}
    void VisitItem(StructureVisitor&) override {}
    void DrawHeader(const DRAWITEMSTRUCT&) override {}
    int IsOutsideSequence() override { return outside_; }

private:
    int outside_;
};
