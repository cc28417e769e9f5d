#pragma once

#include "commands/assignments/AssignmentSnapshot.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/time/Range.h"

// Frees one assignment on one side: it leaves its requirement and the gap becomes open time.
// Used only inside other commands. The snapshot owns what the model does not hold.
template <class Row, class Other, class TimeT> class DeleteAssignmentCommand : public Command
{
public:
    using AssignmentT = Assignment<Row, Other, TimeT>;

    explicit DeleteAssignmentCommand(AssignmentT* assignment);

    int Do() override;
    void Undo() override;
    void Redo() override;

    AssignmentT* GetAssignment() const { return assignment_; }

private:
    void PublishMove();

    AssignmentT* assignment_;
    Range<TimeT> range_;
    AssignmentSnapshot<Row, Other, TimeT> snapshot_;
    DirtyHandler dirty_;
    int done_ = 0;
};

extern template class DeleteAssignmentCommand<Task, Resource, Time>;
extern template class DeleteAssignmentCommand<Resource, Task, Time>;
extern template class DeleteAssignmentCommand<Task, Resource, TimeSpan>;
extern template class DeleteAssignmentCommand<Resource, Task, TimeSpan>;
