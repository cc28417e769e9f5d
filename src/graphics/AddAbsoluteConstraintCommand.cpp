#include "graphics/AddAbsoluteConstraintCommand.h"

#include "core/AbsoluteConstraint.h"
#include "core/ProjectActivity.h"
#include "graphics/AbsoluteConstraintEvents.h"

template <class TimeT>
AddAbsoluteConstraintCommand<TimeT>::AddAbsoluteConstraintCommand(AbsoluteConstraint<TimeT>* constraint)
    : Command(PlanKeyOf(constraint->GetActivity()->GetPlanInstance())), dirty_(*constraint->GetActivity()),
      constraint_(constraint)
{
}

template <class TimeT> AddAbsoluteConstraintCommand<TimeT>::~AddAbsoluteConstraintCommand()
{
    if (!done_) delete constraint_;
}

template <class TimeT> int AddAbsoluteConstraintCommand<TimeT>::Do()
{
    AttachAbsoluteConstraint(constraint_);
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void AddAbsoluteConstraintCommand<TimeT>::Undo()
{
    DetachAbsoluteConstraint(constraint_);
    done_ = 0;
    dirty_.Restore();
}

template class AddAbsoluteConstraintCommand<Time>;
