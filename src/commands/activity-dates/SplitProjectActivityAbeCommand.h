#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"

#include <memory>

template <class TimeT> class ProjectActivity;
template <class TimeT> class ProjectActivityAbe;

// Cuts an Abe at a day inside its range into two Abes of the same project and row, the second
// taking over the successors and the rest of the working days and directly following the first.
// Building it already cuts the Abe, so it is built only to be run at once. Owns the new Abe and
// its activity while not done.
template <class TimeT> class SplitProjectActivityAbeCommand : public Command
{
public:
    SplitProjectActivityAbeCommand(ProjectActivityAbe<TimeT>* abe, const Day<TimeT>& day);
    ~SplitProjectActivityAbeCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    ProjectActivityAbe<TimeT>* GetSecondPart() const { return second_; }

private:
    void Enter(bool redo);

    ProjectActivityAbe<TimeT>* first_;
    ProjectActivityAbe<TimeT>* second_;
    ProjectActivity<TimeT>* secondActivity_;
    ChildCommands steps_;
    Day<TimeT> newEnd_;
    int movedDays_;
    int done_ = 0;
    std::unique_ptr<DirtyHandler> firstDirty_;
    std::unique_ptr<DirtyHandler> secondDirty_;
};

extern template class SplitProjectActivityAbeCommand<Time>;
extern template class SplitProjectActivityAbeCommand<TimeSpan>;
