#pragma once

#include "core/Command.h"
#include "core/DirtyHandler.h"
#include "core/ModelForward.h"

template <class TimeT> class AbsoluteConstraint;

// Takes an absolute constraint off its activity, as one undo step; owns the constraint while done.
template <class TimeT> class DeleteAbsoluteConstraintCommand : public Command
{
public:
    explicit DeleteAbsoluteConstraintCommand(AbsoluteConstraint<TimeT>* constraint);
    ~DeleteAbsoluteConstraintCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    DirtyHandler dirty_;
    AbsoluteConstraint<TimeT>* constraint_;
    int done_ = 0;
};

extern template class DeleteAbsoluteConstraintCommand<Time>;
