#pragma once

#include "core/Command.h"
#include "core/DirtyHandler.h"
#include "core/ModelForward.h"

template <class TimeT> class AbsoluteConstraint;

// Attaches a new absolute constraint to the activity it names, as one undo step; owns the
// constraint while undone.
template <class TimeT> class AddAbsoluteConstraintCommand : public Command
{
public:
    explicit AddAbsoluteConstraintCommand(AbsoluteConstraint<TimeT>* constraint);
    ~AddAbsoluteConstraintCommand() override;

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

extern template class AddAbsoluteConstraintCommand<Time>;
