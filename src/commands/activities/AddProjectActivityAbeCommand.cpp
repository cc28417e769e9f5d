/*
 * Builds a new activity inside an Abe once, in the constructor, and afterwards only moves the Abe
 * into the project and out again. Do and Undo therefore work on the same object, and done_ tells
 * whether the project or this command owns it.
 */
#include "commands/activities/AddProjectActivityAbeCommand.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/ProjectActivityEvents.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"

template <class TimeT>
AddProjectActivityAbeCommand<TimeT>::AddProjectActivityAbeCommand(RowT* row, Project<TimeT>* project,
                                                                  const Range<Day<TimeT>>& days,
                                                                  int workingDays)
    : Command(PlanKeyOf(row->GetPlanInstance())), row_(row), project_(project), abe_(nullptr)
{
    auto* activity = new ProjectActivity<TimeT>(project, row->GetItem()->GetTypeEntries());
    abe_ = new ProjectActivityAbe<TimeT>(activity, row);
    // Swapped in once and taken out again, so that the Abe owns its activity from now on and
    // deleting it frees both.
    project->AddActivity(activity);
    // TakeOver puts the Abe in the activity's place, so the activity must already be in the
    // project; the removal that follows asks for the Abe, not the activity.
    abe_->TakeOver();
    static_cast<void>(project->RemoveActivity(abe_).release());
    abe_->SetRange(days);
    activity->TitleRef().Assign(project->TitleRef());
    activity->SiteRef().Assign(project->SiteRef());
    abe_->WorkingDays() = workingDays;
    // The handler needs the finished Abe, which is why it is created here and not in the
    // initialiser list.
    dirty_ = std::make_unique<DirtyHandler>(*abe_);
}

template <class TimeT> AddProjectActivityAbeCommand<TimeT>::~AddProjectActivityAbeCommand()
{
    // The handler was built on the Abe, so it goes before the Abe can be deleted.
    dirty_.reset();
    if (!done_) delete abe_;
}

template <class TimeT> int AddProjectActivityAbeCommand<TimeT>::Do()
{
    project_->AddActivity(abe_);
    PublishEvent(ProjectActivityEvents<TimeT>::AddAbe(row_->GetItem(), abe_));
    dirty_->Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void AddProjectActivityAbeCommand<TimeT>::Undo()
{
    // The project gives up ownership and release() keeps the Abe alive for the next Do.
    static_cast<void>(project_->RemoveActivity(abe_).release());
    PublishEvent(ProjectActivityEvents<TimeT>::RemoveAbe(row_->GetItem(), abe_));
    done_ = 0;
    dirty_->Restore();
}

template class AddProjectActivityAbeCommand<Time>;
template class AddProjectActivityAbeCommand<TimeSpan>;
