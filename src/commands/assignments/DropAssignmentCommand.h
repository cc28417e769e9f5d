#pragma once

#include "commands/assignments/AssignmentSnapshot.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

template <class Row, class Other, class TimeT> class Assignment;

// Links an open piece of one side with an open piece of the other over the range they share and
// covers the rest of both requirements with open pieces. Undo and Redo put back the very piece
// objects, so that later commands holding them stay valid.
template <class Row, class Other, class TimeT> class DropAssignmentCommand : public Command
{
public:
    using TargetT = Assignment<Row, Other, TimeT>;
    using DroppedT = Assignment<Other, Row, TimeT>;

    DropAssignmentCommand(TargetT* target, DroppedT* dropped);

    // 0, changing nothing, when the two pieces share no time.
    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return done_; }
    int HasEffect() override { return done_; }

private:
    void Announce() const;

    DirtyHandler targetDirty_;
    DirtyHandler droppedDirty_;
    TargetT* target_;
    DroppedT* dropped_;
    AssignmentSnapshot<Row, Other, TimeT> targetSnapshot_;
    AssignmentSnapshot<Other, Row, TimeT> droppedSnapshot_;
    int done_ = 0;
};

extern template class DropAssignmentCommand<Task, Resource, Time>;
extern template class DropAssignmentCommand<Resource, Task, Time>;
extern template class DropAssignmentCommand<Task, Resource, TimeSpan>;
extern template class DropAssignmentCommand<Resource, Task, TimeSpan>;
