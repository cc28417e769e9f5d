#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class RelativeConstraint;

// Ties two activities of one project by a new relative constraint with the given distances, as
// one undo step; owns the constraint while not done.
template <class TimeT> class CreateConstraintCommand : public Command
{
public:
    CreateConstraintCommand(ProjectActivity<TimeT>* lhs, ProjectActivity<TimeT>* rhs, int earliest,
                            int latest);
    // A constraint that keeps the present gap in working days: both distances are that gap,
    // negative when the two overlap.
    CreateConstraintCommand(ProjectActivity<TimeT>* lhs, ProjectActivity<TimeT>* rhs);
    ~CreateConstraintCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    RelativeConstraint<TimeT>* GetConstraint() const { return constraint_; }

private:
    DirtyHandler projectDirty_;
    ProjectActivity<TimeT>* lhs_;
    ProjectActivity<TimeT>* rhs_;
    RelativeConstraint<TimeT>* constraint_;
    int done_ = 0;
};

extern template class CreateConstraintCommand<Time>;
extern template class CreateConstraintCommand<TimeSpan>;
