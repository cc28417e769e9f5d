/*
 * Keeps the old and the new pair of distances and switches the constraint between them. Do writes
 * nothing, since the constraint already holds the new pair; Undo and Redo write theirs, then
 * publish the event and update the dirty state.
 */
#include "graphics/constraints/EditRelativeConstraintCommand.h"

#include "commands/projects/PlanEditConstraintEvent.h"
#include "commands/projects/TemplateEditConstraintEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/RelativeConstraint.h"

#include <type_traits>

// The new pair is read from the constraint here, so the command must be made after the edit and be
// given the old pair by its caller.
template <class TimeT>
EditRelativeConstraintCommand<TimeT>::EditRelativeConstraintCommand(RelativeConstraint<TimeT>* constraint,
                                                                    int oldEarliest, int oldLatest)
    : Command(PlanKeyOf(constraint->GetPlanInstance())), dirty_(*constraint), constraint_(constraint),
      oldEarliest_(oldEarliest), oldLatest_(oldLatest), newEarliest_(constraint->GetEarliest()),
      newLatest_(constraint->GetLatest())
{
}

template <class TimeT> int EditRelativeConstraintCommand<TimeT>::Do()
{
    Publish();
    dirty_.Mark();
    return 1;
}

template <class TimeT> void EditRelativeConstraintCommand<TimeT>::Undo()
{
    // Both values go in before Publish, so a listener that reads the constraint finds the restored
    // pair.
    constraint_->EarliestRef() = oldEarliest_;
    constraint_->LatestRef() = oldLatest_;
    Publish();
    dirty_.Restore();
}

template <class TimeT> void EditRelativeConstraintCommand<TimeT>::Redo()
{
    constraint_->EarliestRef() = newEarliest_;
    constraint_->LatestRef() = newLatest_;
    Publish();
    dirty_.Mark();
}

template <class TimeT> void EditRelativeConstraintCommand<TimeT>::Publish()
{
    // Decided at compile time: the branch for the other time type is not instantiated.
    if constexpr (std::is_same_v<TimeT, Time>)
        PublishEvent(new PlanEditConstraintEvent(constraint_));
    else
        PublishEvent(new TemplateEditConstraintEvent(constraint_));
}

template class EditRelativeConstraintCommand<Time>;
template class EditRelativeConstraintCommand<TimeSpan>;
