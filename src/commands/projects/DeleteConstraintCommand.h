#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class RelativeConstraint;

// Deletes one relative constraint as one undo step; owns it while done. Undo appends it at the
// end of the three lists it was in. A constraint already gone from its project (taken by the
// deletion of its other activity in the same step) is left to the command that took it.
template <class TimeT> class DeleteConstraintCommand : public Command
{
public:
    explicit DeleteConstraintCommand(RelativeConstraint<TimeT>* constraint);
    ~DeleteConstraintCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    RelativeConstraint<TimeT>* constraint_;
    DirtyHandler dirty_;
    int done_ = 0;
};

extern template class DeleteConstraintCommand<Time>;
extern template class DeleteConstraintCommand<TimeSpan>;
