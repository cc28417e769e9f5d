#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

// The two entries of an employee row's menu that empty the row, over a plan or a duty template:
// "Remove assignments" (3002) takes every assignment of the employee's duties with its counterpart
// on the activity side, "Remove duties" (3003) every duty of the employee. Each is one undo step.
template <class TimeT> class VagtRowMenuCommand : public PopupMenuCommand
{
public:
    enum Kind { RemoveAssignments = 3002, RemoveDuties = 3003 };

    VagtRowMenuCommand(Kind kind, Plan<TimeT>* plan, Resource* resource);
    void Execute() override;

private:
    Kind kind_;
    Plan<TimeT>* plan_;  // not owned
    Resource* resource_; // not owned
};

extern template class VagtRowMenuCommand<Time>;
extern template class VagtRowMenuCommand<TimeSpan>;
