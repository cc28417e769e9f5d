/*
 * Reduces each graphic to a work team and compares it by pointer with the sought one. Activity
 * bars read the team from their item's task; duty pieces first cross to their partner and then
 * take the same path. A missing link yields a null team, which IsTeam answers with 0.
 */
#include "views/finders/GraphicContainTaskType.h"

#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Task.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"

namespace
{
template <class TimeT> const TaskType* TeamOf(const PlanItem<Task, Resource, TimeT>* item)
{
    return item && item->GetTask() ? item->GetTask()->GetTaskType() : nullptr;
}

// The work team of the task row that the duty piece's counterpart lies on.
template <class TimeT> const TaskType* TeamOf(const Assignment<Resource, Task, TimeT>* piece)
{
    // The path runs from piece to partner, requirement, plan item, task and team. A piece without
    // a partner ends here with null; a missing item or task is caught by the overload above.
    const auto* partner = piece ? piece->GetPartner() : nullptr;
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
