#pragma once

#include "core/events/EventSubscriber.h"
#include "core/framework/ModelForward.h"
#include "views/rows/PlanItemRepBehaviour.h"

template <class Row> class Structure;

// The row of an employee of a plan's or duty template's resource list: a click picks the employee,
// a double click and "Properties..." open the employee editor, and grid moves and deletes become
// structure commands. All three moves give the same command: the structure takes the row's new
// place from the links the duty view writes.
class ResourcePlanItemRepBehaviour : public PlanItemRepBehaviour, public EventSubscriber
{
public:
    ResourcePlanItemRepBehaviour(IPlanView* view, PlanItemRep* rep, Resource* resource);

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    void VisitItem(StructureVisitor& visitor) override;
    void OnHeaderDoubleClick() override;
    void OnHeaderClick() override;
    Command* CreateMoveToTopCommand() override;
    Command* CreateMoveUnderCommand(PlanItemRep* parent) override;
    Command* CreateMoveAfterCommand(PlanItemRep* target) override;
    Command* CreateRemoveCommand() override;

    // The resource list of the duty schema the row belongs to.
    virtual Structure<Resource>* GetResourceStructure() = 0;

    // 1 while the row's employee is still in the resource list.
    int ContainsResource();

    Resource* GetResource() const { return resource_; }

private:
    Command* CreateMoveCommand();

    Resource* resource_; // not owned
};
