#include "graphics/DeleteAbsoluteConstraintCommand.h"

#include "core/AbsoluteConstraint.h"
#include "core/ProjectActivity.h"
#include "graphics/AbsoluteConstraintEvents.h"

template <class TimeT>
DeleteAbsoluteConstraintCommand<TimeT>::DeleteAbsoluteConstraintCommand(AbsoluteConstraint<TimeT>* constraint)
    : Command(PlanKeyOf(constraint->GetActivity()->GetPlanInstance())), dirty_(*constraint->GetActivity()),
      constraint_(constraint)
{
}

// A removed constraint is this command's; one still on its activity is the activity's.
template <class TimeT> DeleteAbsoluteConstraintCommand<TimeT>::~DeleteAbsoluteConstraintCommand()
{
    if (done_) delete constraint_;
}

template <class TimeT> int DeleteAbsoluteConstraintCommand<TimeT>::Do()
{
    DetachAbsoluteConstraint(constraint_);
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void DeleteAbsoluteConstraintCommand<TimeT>::Undo()
{
    AttachAbsoluteConstraint(constraint_);
    done_ = 0;
    dirty_.Restore();
}

template class DeleteAbsoluteConstraintCommand<Time>;
