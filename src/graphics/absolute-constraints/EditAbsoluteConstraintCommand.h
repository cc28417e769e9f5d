#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

template <class TimeT> class AbsoluteConstraint;

// Records the window that the dialog has already written into an absolute constraint, as one undo
// step; undo puts the old window back.
class EditAbsoluteConstraintCommand : public Command
{
public:
    EditAbsoluteConstraintCommand(AbsoluteConstraint<Time>* constraint, const Range<Day<Time>>& old);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void Changed();

    DirtyHandler dirty_;
    AbsoluteConstraint<Time>* constraint_; // not owned
    Range<Day<Time>> new_;
    Range<Day<Time>> old_;
};
