/*
 * Turns what the user does to an employee row into dialogs, events and structure commands. The row
 * supplies the resource, and the derived class supplies the list through GetResourceStructure,
 * which is asked again for each command. Moves and removals are only prepared here: creating a
 * command leaves the list as it is.
 */
#include "views/rows/ResourcePlanItemRepBehaviour.h"

#include "app/FloatingDialogRequest.h"
#include "catalogues/employees/DialogEmployeeHandler.h"
#include "catalogues/employees/PersonSelectedEvent.h"
#include "commands/structure/StructureMoveResourceCommand.h"
#include "commands/structure/StructureRemoveResourceCommand.h"
#include "core/events/EventBus.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/StructureVisitor.h"
#include "views/menus/RunResourcePropertyMenuCommand.h"
#include "views/planview/IPlanView.h"
#include "views/rows/PlanItemRepBehaviourVisitor.h"

ResourcePlanItemRepBehaviour::ResourcePlanItemRepBehaviour(IPlanView* view, PlanItemRep* rep,
                                                           Resource* resource)
    : PlanItemRepBehaviour(view, rep), resource_(resource)
{
    // The view's window is read during construction, so it has to be available before the rows are
    // made.
    GetMenu().Add(new RunResourcePropertyMenuCommand(resource, view->GetWindow()));
}

void ResourcePlanItemRepBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    // Applies to rows whose class does not override Accept with a visit of its own.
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
    // The click itself changes nothing in the row; it only announces the person to the event's
    // subscribers.
    PublishEvent(new PersonSelectedEvent(resource_->GetPerson()));
}

Command* ResourcePlanItemRepBehaviour::CreateMoveCommand()
{
    // The command gets no target, so the links must describe the new place by the time it needs
    // them.
    return new StructureMoveResourceCommand(GetResourceStructure(), resource_);
}

Command* ResourcePlanItemRepBehaviour::CreateMoveToTopCommand()
{
    return CreateMoveCommand();
}

Command* ResourcePlanItemRepBehaviour::CreateMoveUnderCommand(PlanItemRep*)
{
    // The parent row is not consulted, so a null parent makes no difference here.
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
    // A missing structure counts as not containing the employee, so the answer is then 0.
    const Structure<Resource>* structure = GetResourceStructure();
    return structure && structure->Contains(resource_) ? 1 : 0;
}
