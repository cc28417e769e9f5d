/*
 * Swaps the entered progress of an activity between an old and a new record. The constructor
 * copies the old one, so it must run before the new one is entered; Do and Undo both go through
 * Apply, which replaces the whole record and commits it.
 */
#include "graphics/activity-edits/EditProgressCommand.h"

#include "core/projects/Progress.h"
#include "core/projects/ProjectActivity.h"

template <class TimeT>
EditProgressCommand<TimeT>::EditProgressCommand(Progress<TimeT>* progress, const ProgressRecord& record)
    : Command(PlanKeyOf(progress->GetActivity()->GetPlanInstance())), dirty_(*progress), progress_(progress),
      old_(progress->EnteredProgress()), new_(record)
{
}

template <class TimeT> void EditProgressCommand<TimeT>::Apply(const ProgressRecord& record)
{
    progress_->EnteredProgress() = record;
    // Decides whether entered values exist and tells the bars.
    progress_->Commit();
}

template <class TimeT> int EditProgressCommand<TimeT>::Do()
{
    Apply(new_);
    dirty_.Mark();
    return 1;
}

template <class TimeT> void EditProgressCommand<TimeT>::Undo()
{
    Apply(old_);
    dirty_.Restore();
}

template class EditProgressCommand<Time>;
