#pragma once

#include "commands/composite/ChildListCommand.h"
#include "core/framework/ModelForward.h"

// Takes one employee off one activity as one undo step: every piece of the activity paired with a
// duty on the employee's row goes, each followed by its counterpart. Other employees' pieces and
// open time stay.
class DeleteSelectedAssignmentsCommand : public ChildListCommand
{
public:
    DeleteSelectedAssignmentsCommand(ProjectActivity<Time>* activity, Resource* employee);
};
