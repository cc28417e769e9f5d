#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class RelativeConstraint;

// The earliest and latest distance of a relative constraint, changed in the edit dialog, as one
// undo step. The new values are already in the constraint when the command is made; it records
// a step even when they equal the old ones.
template <class TimeT> class EditRelativeConstraintCommand : public Command
{
public:
    EditRelativeConstraintCommand(RelativeConstraint<TimeT>* constraint, int oldEarliest, int oldLatest);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void Publish();

    DirtyHandler dirty_;
    RelativeConstraint<TimeT>* constraint_; // not owned
    int oldEarliest_;
    int oldLatest_;
    int newEarliest_;
    int newLatest_;
};

extern template class EditRelativeConstraintCommand<Time>;
extern template class EditRelativeConstraintCommand<TimeSpan>;
