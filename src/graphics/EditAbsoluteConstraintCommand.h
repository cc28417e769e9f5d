#pragma once

#include "core/Command.h"
#include "core/Day.h"
#include "core/DirtyHandler.h"
#include "core/ModelForward.h"
#include "core/Range.h"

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
