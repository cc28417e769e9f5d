#pragma once

#include "commands/activity-dates/DividedActivities.h"
#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"

#include <memory>

template <class TimeT> class ProjectActivityAbe;

// Divides an activity shown in another project: a new Abe over a new activity of the project, on
// the same row, takes over the old Abe's whole range, its length and its successors; the old Abe
// keeps the empty range at its start. Its predecessor constraints are deleted with it, so that
// none points at an activity outside the project; one from an activity divided in the same change
// is carried to the new Abe instead. The split is made by the first Do, so a command
// that never ran changed nothing. Owns the new Abe and its activity while undone, the old ones
// while done.
template <class TimeT> class DivideProjectActivityAbeCommand : public Command
{
public:
    // The Abe enters the divided ones given, and its new Abe when the divide runs.
    explicit DivideProjectActivityAbeCommand(ProjectActivityAbe<TimeT>* abe,
                                             SharedDividedActivities<TimeT> together = nullptr);
    ~DivideProjectActivityAbeCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    ProjectActivityAbe<TimeT>* GetOldAbe() const { return oldAbe_; }
    ProjectActivityAbe<TimeT>* GetNewAbe() const { return newAbe_; }

private:
    void HandOverToNew();

    std::unique_ptr<DirtyHandler> oldDirty_;
    std::unique_ptr<DirtyHandler> newDirty_;
    ProjectActivityAbe<TimeT>* oldAbe_;
    ProjectActivity<TimeT>* oldActivity_;
    ProjectActivityAbe<TimeT>* newAbe_ = nullptr;
    ProjectActivity<TimeT>* newActivity_ = nullptr;
    ChildCommands commands_;
    SharedDividedActivities<TimeT> together_;
    Day<TimeT> splitDay_;
    int carried_ = 0;
    int done_ = 0;
};

extern template class DivideProjectActivityAbeCommand<Time>;
