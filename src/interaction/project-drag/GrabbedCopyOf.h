#pragma once

#include "core/framework/ModelForward.h"
#include "views/behaviours/DropProjectBehaviour.h"

// The copy, in a dragged project's template copy, of the plan activity the drag grabbed: the
// entry of the lookup whose plan activity it is. Null when the lookup has none; then the drag
// does not start.
ProjectActivity<TimeSpan>* GrabbedCopyOf(const ProjectActivityCopyMap& lookup,
                                         const ProjectActivity<Time>* grabbed);
