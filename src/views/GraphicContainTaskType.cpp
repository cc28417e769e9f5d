/*
 * Tells whether a graphic shows work of one work team. Activity graphics lead to the team through
 * their item's task, duty assignment graphics through the partner assignment on the task side.
 * Both TeamOf forms answer null when a link is missing, and IsTeam judges the result.
 */
#include "views/GraphicContainTaskType.h"

#include "core/Assignment.h"
#include "core/PlanItem.h"
#include "core/Requirement.h"
#include "core/Task.h"
#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanVagtAssignmentGraphic.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateVagtAssignmentGraphic.h"

namespace
{
// The team of the item's task, or null for a null item or one without a task.
template <class TimeT> const TaskType* TeamOf(const PlanItem<Task, Resource, TimeT>* item)
{
    return item && item->GetTask() ? item->GetTask()->GetTaskType() : nullptr;
}

// The work team of the task row that the duty piece's counterpart lies on.
template <class TimeT> const TaskType* TeamOf(const Assignment<Resource, Task, TimeT>* piece)
{
    const auto* partner = piece ? piece->GetPartner() : nullptr;
    // A piece without a partner, or whose partner has no requirement, leads to no task row and so
    // to no team.
    if (!partner || !partner->GetRequirement()) return nullptr;
    return TeamOf<TimeT>(partner->GetRequirement()->GetPlanItem());
}
} // namespace

int GraphicContainTaskType::VisitPlanActivityGraphic(PlanActivityGraphic* graphic)
{
    return IsTeam(TeamOf<Time>(graphic->GetItem()));
}

int GraphicContainTaskType::VisitTemplateActivityGraphic(TemplateActivityGraphic* graphic)
{
    // Template graphics are timed in TimeSpan, plan graphics in Time.
    return IsTeam(TeamOf<TimeSpan>(graphic->GetItem()));
}

int GraphicContainTaskType::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* graphic)
{
    return IsTeam(TeamOf<Time>(graphic->GetAssignment()));
}

int GraphicContainTaskType::VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* graphic)
{
    return IsTeam(TeamOf<TimeSpan>(graphic->GetAssignment()));
}
