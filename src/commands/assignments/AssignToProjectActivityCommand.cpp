#include "commands/assignments/AssignToProjectActivityCommand.h"

#include "commands/activity-dates/ActivityDays.h"
#include "commands/assignments/DropAssignmentCommand.h"
#include "commands/assignments/DropAssignmentExCommand.h"
#include "commands/assignments/OpenAssignmentFinder.h"
#include "commands/assignments/ShiftAssignmentCommand.h"
#include "commands/assignments/ShiftAssignmentExCommand.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/Day.h"

#include <set>

namespace
{
// Only lines still one single piece are searched: lines are never split for a partial allocation
// of their task type.
constexpr int kSinglePieceLinesOnly = 0;

std::unique_ptr<Command> BuildStep(PlanItem<Task, Resource, Time>* item,
                                   Assignment<Resource, Task, Time>* piece)
{
    auto* line = OpenAssignmentFinder(item, piece, kSinglePieceLinesOnly).Find();
    if (piece->GetPartner()) {
        if (line) return std::make_unique<ShiftAssignmentCommand<Resource, Task, Time>>(piece, line);
        return std::make_unique<ShiftAssignmentExCommand<Resource, Task, Time>>(piece, item);
    }
    if (line) return std::make_unique<DropAssignmentCommand<Task, Resource, Time>>(line, piece);
    return std::make_unique<DropAssignmentExCommand<Task, Resource, Time>>(item, piece);
}
} // namespace

template <class TimeT>
AssignToProjectActivityCommand<TimeT>::AssignToProjectActivityCommand(
    ProjectActivity<TimeT>* activity, Assignment<Resource, Task, TimeT>* dragged, int toTheEnd, int force)
    : Command(PlanKeyOf(activity->GetProject()->GetPlanInstance()))
{
    auto* employee = dragged->GetRequirement()->GetPlanItem()->GetRow();
    // A duty serves one day of the activity only: a second link would pair one piece twice.
    std::set<const PlanItem<Resource, Task, TimeT>*> used;
    for (const auto& [start, item] : activity->PlanItemsRef()) {
        const Range<TimeT> period = item->GetPeriod();
        if (period.To() <= dragged->From()) continue;
        if (!toTheEnd && dragged->To() < period.From()) break;
        auto it = employee->LowerBound(activity_days::StartOf(Day<TimeT>(period.From())));
        if (it == employee->end()) continue;
        auto* duty = it->second.get();
        if (duty->HasVacancyConflict() || !duty->GetPeriod().Overlaps(period) || used.count(duty)) continue;
        auto* line = duty->GetRequirements().Front();
        if (!line || line->GetAssignments().IsEmpty()) continue;
        auto* piece = line->GetAssignments().begin()->second.get();
        if (piece->GetPartner() && !force) continue;
        used.insert(duty);
        built_.push_back(BuildStep(item, piece));
    }
}

template <class TimeT> int AssignToProjectActivityCommand<TimeT>::Do()
{
    // Run from the end of the list, so that a later day is linked before an earlier one.
    for (auto it = built_.rbegin(); it != built_.rend(); ++it)
        if ((*it)->Do()) done_.Add(std::move(*it));
    return HasEffect();
}

template <class TimeT> void AssignToProjectActivityCommand<TimeT>::Undo()
{
    done_.UndoAll();
}

template <class TimeT> void AssignToProjectActivityCommand<TimeT>::Redo()
{
    // Only the steps that took effect are kept, and a link step does not refuse its redo.
    static_cast<void>(done_.RedoAll());
}

template class AssignToProjectActivityCommand<Time>;
