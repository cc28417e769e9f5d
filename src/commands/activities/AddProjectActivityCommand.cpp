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
    for (const Day<TimeT>& d : WorkingDayWalk<Day<TimeT>>(days, allDays).CountingDays())
        children_.Add(std::make_unique<AddPlanItemCommand<Task, Resource, TimeT>>(
            row, activity_days::WholeDay(d), activity_->RequirementsRef(), activity_));
}

template <class TimeT> AddProjectActivityCommand<TimeT>::~AddProjectActivityCommand()
{
    children_.DeleteForward();
    if (!done_) delete activity_;
}

template <class TimeT> int AddProjectActivityCommand<TimeT>::Do()
{
    children_.DoAll();
    project_->AddActivity(activity_);
    PublishEvent(ProjectActivityEvents<TimeT>::Add(row_->GetItem(), activity_));
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void AddProjectActivityCommand<TimeT>::Undo()
{
    children_.UndoAll();
    static_cast<void>(project_->RemoveActivity(activity_).release());
    PublishEvent(ProjectActivityEvents<TimeT>::Remove(row_->GetItem(), activity_));
    done_ = 0;
    dirty_.Restore();
}

template <class TimeT> void AddProjectActivityCommand<TimeT>::Redo()
{
    children_.RedoAll();
    project_->AddActivity(activity_);
    PublishEvent(ProjectActivityEvents<TimeT>::Add(row_->GetItem(), activity_));
    dirty_.Mark();
    done_ = 1;
}

template class AddProjectActivityCommand<Time>;
template class AddProjectActivityCommand<TimeSpan>;
