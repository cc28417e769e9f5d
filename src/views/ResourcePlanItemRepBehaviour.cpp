/*
 * Handles the header and the structure commands of an employee row. A click announces the person
 * through an event, a double click opens the employee for editing. The create methods return new
 * commands that move or remove the resource within the structure that GetResourceStructure names.
 */
#include "views/ResourcePlanItemRepBehaviour.h"

#include "app/FloatingDialogRequest.h"
#include "catalogues/DialogEmployeeHandler.h"
#include "catalogues/PersonSelectedEvent.h"
#include "commands/StructureMoveResourceCommand.h"
#include "commands/StructureRemoveResourceCommand.h"
#include "core/EventBus.h"
#include "core/Resource.h"
#include "core/Structure.h"
#include "core/StructureVisitor.h"
#include "views/IPlanView.h"
#include "views/PlanItemRepBehaviourVisitor.h"
#include "views/RunResourcePropertyMenuCommand.h"

ResourcePlanItemRepBehaviour::ResourcePlanItemRepBehaviour(IPlanView* view, PlanItemRep* rep,
                                                           Resource* resource)
    : PlanItemRepBehaviour(view, rep), resource_(resource)
{
    // The base constructor has already set the menu registry, so the entry can be added here.
    GetMenu().Add(new RunResourcePropertyMenuCommand(resource, view->GetWindow()));
}

void ResourcePlanItemRepBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitResourceRow(*this);
}

void ResourcePlanItemRepBehaviour::VisitItem(StructureVisitor& visitor)
{
    visitor.VisitResource(*resource_);
}

void ResourcePlanItemRepBehaviour::OnHeaderDoubleClick()
{
    EditEmployee(resource_->GetPerson(), GetView()->GetWindow(), FloatingDialogRequest());
}

void ResourcePlanItemRepBehaviour::OnHeaderClick()
{
    // The event carries the person, not the resource, so listeners do not learn which row was
    // clicked.
    PublishEvent(new PersonSelectedEvent(resource_->GetPerson()));
}

Command* ResourcePlanItemRepBehaviour::CreateMoveCommand()
{
    // The command gets the structure and the resource but no target position; the other move
    // methods all come down to this one.
    return new StructureMoveResourceCommand(GetResourceStructure(), resource_);
}

Command* ResourcePlanItemRepBehaviour::CreateMoveToTopCommand()
{
    return CreateMoveCommand();
}

Command* ResourcePlanItemRepBehaviour::CreateMoveUnderCommand(PlanItemRep*)
{
    // The target row is ignored: moving under a row, after a row or to the top gives the same
    // command.
    return CreateMoveCommand();
}

Command* ResourcePlanItemRepBehaviour::CreateMoveAfterCommand(PlanItemRep*)
{
    return CreateMoveCommand();
}

Command* ResourcePlanItemRepBehaviour::CreateRemoveCommand()
{
    return new StructureRemoveResourceCommand(GetResourceStructure(), resource_);
}

int ResourcePlanItemRepBehaviour::ContainsResource()
{
    const Structure<Resource>* structure = GetResourceStructure();
    // Without a structure the answer is 0, as for a resource the structure does not hold.
    return structure && structure->Contains(resource_) ? 1 : 0;
}
