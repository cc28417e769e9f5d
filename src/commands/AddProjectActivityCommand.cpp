/*
 * Builds a new activity for a row together with one plan item command for each counting day of the
 * range, then adds and removes them as one step. Do and Redo run the children, add the activity to
 * the project, publish the event and mark the dirty flags; Undo takes all of it back. The done_
 * flag tells whether the project holds the activity, and so who has to delete it.
 */
#include "commands/AddProjectActivityCommand.h"

#include "commands/ActivityDays.h"
#include "commands/AddPlanItemCommand.h"
#include "commands/ProjectActivityEvents.h"
#include "core/EventBus.h"
#include "core/PlanSchemaRow.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "core/Resource.h"
#include "core/Task.h"
#include "core/WorkingDayWalk.h"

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
    // The children go before the activity, because they were built with a reference to its
    // requirements. The activity itself is deleted only while undone or never done; otherwise it
    // belongs to the project.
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
    // Releasing the returned pointer keeps the activity alive, since Redo adds this same object
    // again.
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
