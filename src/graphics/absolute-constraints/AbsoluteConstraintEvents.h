#pragma once

#include "core/framework/ModelForward.h"

template <class TimeT> class AbsoluteConstraint;

// Puts the constraint on its activity and tells the markers.
template <class TimeT> void AttachAbsoluteConstraint(AbsoluteConstraint<TimeT>* constraint);
// Takes the constraint off its activity, handing it to the caller, and tells the markers.
template <class TimeT> void DetachAbsoluteConstraint(AbsoluteConstraint<TimeT>* constraint);
