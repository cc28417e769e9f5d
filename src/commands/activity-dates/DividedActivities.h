#pragma once

#include "core/framework/ModelForward.h"

#include <memory>
#include <vector>

// The activities one change divides together, old and new: a constraint between two of them is
// carried to the new activities instead of going with the old ones.
template <class TimeT> using DividedActivities = std::vector<const ProjectActivity<TimeT>*>;
template <class TimeT> using SharedDividedActivities = std::shared_ptr<DividedActivities<TimeT>>;
