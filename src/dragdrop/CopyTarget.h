#pragma once

#include "dragdrop/DoReturnResource.h"
#include "dragdrop/DoReturnTask.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Graphic.h"

#include <type_traits>

class Resource;
class Task;

// The task or employee of the target row of a copy, or null where the row has no picture of the kind.
template <class Row> Row* CopyTargetOf(PlanItemRep* target)
{
    Row* found = nullptr;
    std::conditional_t<std::is_same_v<Row, Task>, DoReturnTask, DoReturnResource> finder(&found);
    if (target && target->GetPicture()) target->GetPicture()->Accept(&finder);
    return found;
}
