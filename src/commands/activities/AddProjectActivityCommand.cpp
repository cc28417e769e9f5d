/*
 * Adds an activity with one bar per counting day to a project. The constructor only prepares a
 * child command per bar; Do and Reapply lay the bars first and enter the activity in the project
 * once all of them stand. A refusal leaves done_ at 0, which makes a later Undo do nothing and
 * leaves the activity with this command.
 */
#include "commands/activities/AddProjectActivityCommand.h"

#include "commands/activities/ProjectActivityEvents.h"
#include "commands/activity-dates/ActivityDays.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/WorkingDayWalk.h"

#include <memory>

template <class TimeT>
AddProjectActivityCommand<TimeT>::AddProjectActivityCommand(RowT* row, Project<TimeT>* project,
                                                            const Range<Day<TimeT>>& days, int allDays)
    : Command(PlanKeyOf(row->GetPlanInstance())), dirty_(*project), row_(row), project_(project),
      activity_(new ProjectActivity<TimeT>(project, row->GetItem()->GetTypeEntries()))
{
    // For the four days from Friday to Monday, with the weekend as non-working days, this prepares
    // two bars when allDays is 0 and four otherwise. No row is touched yet.
    for (const Day<TimeT>& d : WorkingDayWalk<Day<TimeT>>(days, allDays).CountingDays())
        children_.Add(std::make_unique<AddPlanItemCommand<Task, Resource, TimeT>>(
            row, activity_days::WholeDay(d), activity_->RequirementsRef(), activity_));
}

template <class TimeT> AddProjectActivityCommand<TimeT>::~AddProjectActivityCommand()
{
    // The child commands were given the activity, so they are freed before it.
    children_.DeleteForward();
    if (!done_) delete activity_;
}

template <class TimeT> int AddProjectActivityCommand<TimeT>::Do()
{
    // A bar its row refuses refuses the activity, and so do days without a counting day: an
    // activity without bars would stand on no row.
    if (done_ || children_.Count() == 0 || !children_.DoAll()) return 0;
    // Entered after the bars, so that receivers of the event find the activity with its bars in
    // place.
    project_->AddActivity(activity_);
    PublishEvent(ProjectActivityEvents<TimeT>::Add(row_->GetItem(), activity_));
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void AddProjectActivityCommand<TimeT>::Undo()
{
    if (!done_) return;
    children_.UndoAll();
    // Ownership returns to this command; deleting here would leave Reapply with a dangling
    // pointer.
    static_cast<void>(project_->RemoveActivity(activity_).release());
    PublishEvent(ProjectActivityEvents<TimeT>::Remove(row_->GetItem(), activity_));
    done_ = 0;
    dirty_.Restore();
}

template <class TimeT> void AddProjectActivityCommand<TimeT>::Redo()
{
    // Redo has no result, so a refusal shows only in done_ staying 0; a caller that must know uses
    // Reapply.
    static_cast<void>(Reapply());
}

template <class TimeT> int AddProjectActivityCommand<TimeT>::Reapply()
{
    // Already being done counts as success here, whereas Do answers 0 in that case.
    if (done_) return 1;
    if (!children_.RedoAll()) return 0;
    project_->AddActivity(activity_);
    PublishEvent(ProjectActivityEvents<TimeT>::Add(row_->GetItem(), activity_));
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template class AddProjectActivityCommand<Time>;
template class AddProjectActivityCommand<TimeSpan>;
