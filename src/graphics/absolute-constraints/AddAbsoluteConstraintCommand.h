#pragma once

#include "graphics/absolute-constraints/ActivityPartCommand.h"

template <class TimeT> class AbsoluteConstraint;

// Attaches a new absolute constraint to the activity it names, as one undo step; owns the
// constraint while undone.
template <class TimeT>
class AddAbsoluteConstraintCommand : public ActivityPartCommand<AbsoluteConstraint<TimeT>>
{
public:
    explicit AddAbsoluteConstraintCommand(AbsoluteConstraint<TimeT>* constraint);
};

extern template class AddAbsoluteConstraintCommand<Time>;
