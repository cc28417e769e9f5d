/*
 * Serves both row-emptying entries for both time types. The kind picks the operation at run time,
 * while the time type picks the matching routine at compile time.
 */
#include "views/menus/VagtRowMenuCommand.h"

#include "app/AssignmentDeleting.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/Plan.h"
#include "views/menus/DeletePlanItemsCommand.h"

#include <type_traits>

// The kind's value doubles as the menu id, so renumbering the enum changes the ids.
template <class TimeT>
VagtRowMenuCommand<TimeT>::VagtRowMenuCommand(Kind kind, Plan<TimeT>* plan, Resource* resource)
    : PopupMenuCommand(static_cast<UINT>(kind),
                       kind == RemoveAssignments ? "Remove assignments" : "Remove duties"),
      kind_(kind), plan_(plan), resource_(resource)
{
}

template <class TimeT> void VagtRowMenuCommand<TimeT>::Execute()
{
    if (kind_ == RemoveAssignments) {
        // Only the branch for this TimeT is compiled, so each routine gets its own plan type.
        if constexpr (std::is_same_v<TimeT, Time>)
            RunDeleteResourceAssignments(plan_, resource_);
        else
            RunDeleteTemplateResourceAssignments(plan_, resource_);
    } else {
        DoCommand(new DeletePlanItemsCommand<Resource, Task, TimeT>(&plan_->GetDutySchema(), resource_));
    }
}

template class VagtRowMenuCommand<Time>;
template class VagtRowMenuCommand<TimeSpan>;
