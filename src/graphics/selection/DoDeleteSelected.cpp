/*
 * Turns a graphic into the command that deletes its model object. CreateDeleteSelectedCommand
 * sends a visitor to the graphic, whose Accept calls the Visit method of its kind; the shared
 * templates then choose what to delete and Store writes it to the caller's pointer. When deleting
 * just the clicked part is not enough, Widen sends the same visitor on to the container, so one
 * request can climb several levels. Nothing is deleted here: the caller gets a command still to be
 * run.
 */
#include "graphics/selection/DoDeleteSelected.h"

#include "commands/activities/DeleteProjectActivityAbeCommand.h"
#include "commands/activities/DeleteProjectActivityCommand.h"
#include "commands/assignments/DeleteAssignmentExCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/plan-items/DeleteRequirementExCommand.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanActivityRequirementGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/PlanVagtRequirementGraphic.h"
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateActivityRequirementGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/bars/TemplateVagtRequirementGraphic.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "graphics/selection/SelectionHandler.h"

namespace
{
// Overload resolution picks the command from the static type of the model object, so the templates
// below are written once for plan and template types.
template <class Row, class Other, class TimeT> Command* NewDelete(PlanItem<Row, Other, TimeT>* item)
{
    return new DeletePlanItemCommand<Row, Other, TimeT>(item, 0);
}
template <class TimeT> Command* NewDelete(ProjectActivity<TimeT>* activity)
{
    return new DeleteProjectActivityCommand<TimeT>(activity, 0);
}
template <class Row, class Other, class TimeT> Command* NewDelete(Requirement<Row, Other, TimeT>* requirement)
{
    return new DeleteRequirementExCommand<Row, Other, TimeT>(requirement);
}
template <class Row, class Other, class TimeT> Command* NewDelete(Assignment<Row, Other, TimeT>* assignment)
{
    return new DeleteAssignmentExCommand<Row, Other, TimeT>(assignment);
}
} // namespace

DoDeleteSelected::DoDeleteSelected(Command** result) : result_(result)
{
    *result_ = nullptr;
}

// The selection goes before anything is built: its selector must not outlive the deleted bar.
int DoDeleteSelected::Store(Command* command)
{
    // Frees a command stored earlier before its pointer is overwritten; on the first store the
    // pointer is null and the delete does nothing.
    delete *result_;
    *result_ = command;
    return 1;
}

// The only item of a project activity takes the activity with its links: without items it would lie
// on no row, and the next save would refuse the plan.
template <class ItemGraphic> int DoDeleteSelected::DeleteItem(ItemGraphic* graphic)
{
    // The graphic is still read after this call, so clearing the selection must leave it alive.
    // When a delete widens, this runs again at the next level and must accept a selection that is
    // already empty.
    ClearSelection();
    auto* item = graphic->GetItem();
    // An item outside any project activity gives null here and is deleted by itself. With three
    // items in the activity just this one goes; with one, the activity overload of NewDelete is
    // chosen instead.
    if (auto* activity = item->GetProjectActivity(); activity && activity->PlanItemsRef().size() == 1)
        return Store(NewDelete(activity));
    return Store(NewDelete(item));
}

// The container's own Visit method makes the choice and stores the command through the same result
// pointer. Without a parent nothing is stored, so the result stays null if it was null before; the
// return value is 1 either way and does not tell the cases apart.
int DoDeleteSelected::Widen(Graphic* graphic)
{
    if (graphic->GetParent()) graphic->GetParentContainer()->Accept(this);
    return 1;
}

// One of several requirements goes alone; an item's only one takes the item with it.
template <class RequirementGraphic> int DoDeleteSelected::DeleteRequirement(RequirementGraphic* graphic)
{
    ClearSelection();
    auto* requirement = graphic->GetRequirement();
    // With two requirements the count passes and this one is deleted. With one, the container is
    // visited, and if that is an item's graphic, DeleteItem may go further and take the whole
    // activity.
    if (requirement->GetPlanItem()->GetRequirements().Count() >= 2) return Store(NewDelete(requirement));
    return Widen(graphic);
}

// An assigned piece frees both halves of its pair; an open piece deletes what contains it.
template <class AssignmentGraphic> int DoDeleteSelected::DeleteAssignment(AssignmentGraphic* graphic)
{
    ClearSelection();
    auto* assignment = graphic->GetAssignment();
    // A piece without a partner is open: it has no pair to undo, so the choice passes to the
    // container.
    if (assignment->GetPartner()) return Store(NewDelete(assignment));
    return Widen(graphic);
}

// The Visit methods for items, requirements and assignments just forward. Each hands over its
// concrete graphic type, from which the template gets the matching model type.
int DoDeleteSelected::VisitPlanActivityGraphic(PlanActivityGraphic* graphic)
{
    return DeleteItem(graphic);
}
int DoDeleteSelected::VisitPlanVagtGraphic(PlanVagtGraphic* graphic)
{
    return DeleteItem(graphic);
}
int DoDeleteSelected::VisitTemplateActivityGraphic(TemplateActivityGraphic* graphic)
{
    return DeleteItem(graphic);
}
int DoDeleteSelected::VisitTemplateVagtGraphic(TemplateVagtGraphic* graphic)
{
    return DeleteItem(graphic);
}
int DoDeleteSelected::VisitPlanActivityRequirementGraphic(PlanActivityRequirementGraphic* graphic)
{
    return DeleteRequirement(graphic);
}
int DoDeleteSelected::VisitPlanVagtRequirementGraphic(PlanVagtRequirementGraphic* graphic)
{
    return DeleteRequirement(graphic);
}
int DoDeleteSelected::VisitTemplateActivityRequirementGraphic(TemplateActivityRequirementGraphic* graphic)
{
    return DeleteRequirement(graphic);
}
int DoDeleteSelected::VisitTemplateVagtRequirementGraphic(TemplateVagtRequirementGraphic* graphic)
{
    return DeleteRequirement(graphic);
}
int DoDeleteSelected::VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* graphic)
{
    return DeleteAssignment(graphic);
}
int DoDeleteSelected::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* graphic)
{
    return DeleteAssignment(graphic);
}
int DoDeleteSelected::VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* graphic)
{
    return DeleteAssignment(graphic);
}
int DoDeleteSelected::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* graphic)
{
    return DeleteAssignment(graphic);
}
// A project bar stands for the activity itself, so it is deleted whatever number of items it has.
int DoDeleteSelected::VisitPlanProjectGraphic(PlanProjectGraphic* graphic)
{
    ClearSelection();
    return Store(new DeleteProjectActivityCommand<Time>(graphic->GetActivity(), 0));
}
int DoDeleteSelected::VisitTemplateProjectGraphic(TemplateProjectGraphic* graphic)
{
    ClearSelection();
    return Store(new DeleteProjectActivityCommand<TimeSpan>(graphic->GetActivity(), 0));
}
// The command is built on what GetAbe returns, not on an activity as for the project bars above.
int DoDeleteSelected::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* graphic)
{
    ClearSelection();
    return Store(new DeleteProjectActivityAbeCommand<Time>(graphic->GetAbe(), 0));
}
int DoDeleteSelected::VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* graphic)
{
    ClearSelection();
    return Store(new DeleteProjectActivityAbeCommand<TimeSpan>(graphic->GetAbe(), 0));
}

// A null graphic gives null, and so does a visit that stores nothing, so callers must test the
// result before using it.
Command* CreateDeleteSelectedCommand(Graphic* graphic)
{
    Command* result = nullptr;
    if (graphic) {
        DoDeleteSelected visitor(&result);
        graphic->Accept(&visitor);
    }
    return result;
}
