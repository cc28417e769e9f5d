#pragma once

#include "commands/composite/ChildListCommand.h"
#include "core/framework/ModelForward.h"

template <class Row, class Other, class TimeT> class Requirement;

// Frees the counterparts of a requirement's assigned segments, then removes the requirement, as
// one undo step.
template <class Row, class Other, class TimeT> class DeleteRequirementExCommand : public ChildListCommand
{
public:
    explicit DeleteRequirementExCommand(Requirement<Row, Other, TimeT>* requirement);
};

extern template class DeleteRequirementExCommand<Task, Resource, Time>;
extern template class DeleteRequirementExCommand<Resource, Task, Time>;
extern template class DeleteRequirementExCommand<Task, Resource, TimeSpan>;
extern template class DeleteRequirementExCommand<Resource, Task, TimeSpan>;
