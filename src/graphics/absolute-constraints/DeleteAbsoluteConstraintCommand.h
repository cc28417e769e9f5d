#pragma once

#include "graphics/absolute-constraints/ActivityPartCommand.h"

template <class TimeT> class AbsoluteConstraint;

// Takes an activity's absolute constraint off as one undo step; owns it while done.
template <class TimeT>
class DeleteAbsoluteConstraintCommand : public ActivityPartCommand<AbsoluteConstraint<TimeT>>
{
public:
    explicit DeleteAbsoluteConstraintCommand(AbsoluteConstraint<TimeT>* constraint);
};

extern template class DeleteAbsoluteConstraintCommand<Time>;
