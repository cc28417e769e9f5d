#pragma once

#include "commands/activity-dates/DividedActivities.h"
#include "commands/composite/ChildCommands.h"

// The constraint steps of a divide, from the constraints the old activity has now: each
// successor follows the new activity with the same distances; a predecessor divided in the same
// change is carried to the new activity too, any other predecessor's constraint goes.
template <class TimeT>
void AddDivideConstraintCommands(ProjectActivity<TimeT>& old, ProjectActivity<TimeT>* fresh,
                                 const DividedActivities<TimeT>& together, ChildCommands& commands);

extern template void AddDivideConstraintCommands<Time>(ProjectActivity<Time>&, ProjectActivity<Time>*,
                                                       const DividedActivities<Time>&, ChildCommands&);
