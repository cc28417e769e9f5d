#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

template <class Row, class Other, class TimeT> class Requirement;

// Takes one requirement, with its assignments, out of its plan item. Used only inside other
// commands; owns the requirement while done.
template <class Row, class Other, class TimeT> class DeleteRequirementCommand : public Command
{
public:
    using RequirementT = Requirement<Row, Other, TimeT>;

    explicit DeleteRequirementCommand(RequirementT* requirement);
    ~DeleteRequirementCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }

private:
    void PublishMove();

    RequirementT* requirement_;
    DirtyHandler dirty_;
    int done_ = 0;
};

extern template class DeleteRequirementCommand<Task, Resource, Time>;
extern template class DeleteRequirementCommand<Resource, Task, Time>;
extern template class DeleteRequirementCommand<Task, Resource, TimeSpan>;
extern template class DeleteRequirementCommand<Resource, Task, TimeSpan>;
