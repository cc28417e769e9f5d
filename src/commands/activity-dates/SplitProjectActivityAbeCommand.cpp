/*
 * Cuts an Abe in two and moves its outgoing constraints to the second part. The constructor makes
 * the cut and lists the constraint steps, and Enter then brings the second part into the project
 * for both Do and Redo. Undo joins the two again but keeps the second part for a redo. While done_
 * is 0 the command owns that part and its activity.
 */
#include "commands/activity-dates/SplitProjectActivityAbeCommand.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/ProjectActivityEvents.h"
#include "commands/projects/CreateConstraintCommand.h"
#include "commands/projects/DeleteConstraintCommand.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"

namespace
{
template <class Abe> Task* TaskOf(Abe* abe)
{
    return abe->GetRow() ? abe->GetRow()->GetItem() : nullptr;
}
} // namespace

template <class TimeT>
SplitProjectActivityAbeCommand<TimeT>::SplitProjectActivityAbeCommand(ProjectActivityAbe<TimeT>* abe,
                                                                      const Day<TimeT>& day)
    : Command(PlanKeyOf(abe->GetPlanInstance())), first_(abe)
{
    auto split = abe->SplitAt(day);
    secondActivity_ = split.activity.release();
    second_ = split.abe.release();
    // Both are read after the cut and kept for a redo, since an undo widens the first part again.
    newEnd_ = first_->To();
    movedDays_ = second_->WorkingDays();
    // Built on the new activity: the new Abe takes them over when it stands in for it.
    for (RelativeConstraint<TimeT>* constraint : first_->OutgoingRef()) {
        steps_.Add(std::make_unique<DeleteConstraintCommand<TimeT>>(constraint));
        steps_.Add(std::make_unique<CreateConstraintCommand<TimeT>>(
            secondActivity_, constraint->GetRhs(), constraint->GetEarliest(), constraint->GetLatest()));
    }
    // Two successors make five steps: a delete and a create for each, then this link, whose
    // earliest and latest are both 0.
    steps_.Add(std::make_unique<CreateConstraintCommand<TimeT>>(first_, secondActivity_, 0, 0));
    firstDirty_ = std::make_unique<DirtyHandler>(*first_);
    secondDirty_ = std::make_unique<DirtyHandler>(*second_);
}

template <class TimeT> SplitProjectActivityAbeCommand<TimeT>::~SplitProjectActivityAbeCommand()
{
    // The handlers were built on the two Abes, so they go before second_ can be deleted.
    firstDirty_.reset();
    secondDirty_.reset();
    steps_.DeleteForward();
    if (!done_) {
        // The Abe before its activity: it still counts its use of it.
        delete second_;
        delete secondActivity_;
    }
}

template <class TimeT> void SplitProjectActivityAbeCommand<TimeT>::Enter(bool redo)
{
    first_->GetProject()->AddActivity(secondActivity_);
    if (redo) {
        // Only a redo cuts here, because the constructor has already cut before the first run. If
        // 4 of 10 working days move, the first part holds 6 after the cut, 10 after an undo and 6
        // again here.
        first_->SetRange(Range<Day<TimeT>>(first_->From(), newEnd_));
        first_->WorkingDays() -= movedDays_;
        static_cast<void>(steps_.RedoAll()); // constraint steps do not refuse
    } else {
        static_cast<void>(steps_.DoAll()); // constraint steps do not refuse
    }
    second_->TakeOver();
    PublishEvent(ProjectActivityEvents<TimeT>::AddAbe(TaskOf(first_), second_));
    firstDirty_->Mark();
    secondDirty_->Mark();
    done_ = 1;
}

template <class TimeT> int SplitProjectActivityAbeCommand<TimeT>::Do()
{
    Enter(false);
    return 1;
}

template <class TimeT> void SplitProjectActivityAbeCommand<TimeT>::Redo()
{
    Enter(true);
}

template <class TimeT> void SplitProjectActivityAbeCommand<TimeT>::Undo()
{
    // The constraints go back to the new activity first, where the steps put them.
    second_->GiveBack();
    steps_.UndoAll();
    first_->SetRange(Range<Day<TimeT>>(first_->From(), second_->To()));
    first_->WorkingDays() += movedDays_;
    // Released, not destroyed: the command owns the activity while undone, and a redo adds the
    // same object again.
    static_cast<void>(first_->GetProject()->RemoveActivity(secondActivity_).release());
    PublishEvent(ProjectActivityEvents<TimeT>::RemoveAbe(TaskOf(first_), second_));
    firstDirty_->Restore();
    secondDirty_->Restore();
    done_ = 0;
}

template class SplitProjectActivityAbeCommand<Time>;
template class SplitProjectActivityAbeCommand<TimeSpan>;
