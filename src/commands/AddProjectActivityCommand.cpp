#include "commands/AddProjectActivityCommand.h"

#include "commands/AddPlanItemCommand.h"
#include "commands/ProjectActivityEvents.h"
#include "core/CalendarDays.h"
#include "core/EventBus.h"
#include "core/PlanSchemaRow.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "core/Resource.h"
#include "core/Task.h"

#include <memory>

namespace
{
Time StartOf(const Day<Time>& day)
{
    return day.AsTime();
}

TimeSpan StartOf(const Day<TimeSpan>& day)
{
    return day.AsTimeSpan();
}
} // namespace

template <class TimeT>
AddProjectActivityCommand<TimeT>::AddProjectActivityCommand(RowT* row, Project<TimeT>* project,
                                                            const Range<Day<TimeT>>& days, int allDays)
    : Command(PlanKeyOf(row->GetPlanInstance())), dirty_(*project), row_(row), project_(project),
      activity_(new ProjectActivity<TimeT>(project, row->GetItem()->GetTypeEntries()))
{
    for (Day<TimeT> d = days.From(); d < days.To(); d = MoveDays(d, 1)) {
        if (!allDays && !IsWorkDay(d)) continue;
        const Range<TimeT> period(StartOf(d), StartOf(MoveDays(d, 1)));
        children_.Add(std::make_unique<AddPlanItemCommand<Task, Resource, TimeT>>(
            row, period, activity_->RequirementsRef(), activity_));
    }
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
