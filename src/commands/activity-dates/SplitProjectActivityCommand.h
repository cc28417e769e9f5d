#pragma once

#include "commands/composite/ChildCommands.h"
#include "commands/plan-items/PlanItemDirtyHandler.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"

#include <memory>
#include <vector>

template <class TimeT> class ProjectActivity;

// Cuts an activity at a day inside its range: the plan items from that day on go to a new activity
// of the same project, which takes over the successors and directly follows the first part. Owns
// the new activity while not done.
template <class TimeT> class SplitProjectActivityCommand : public Command
{
public:
    SplitProjectActivityCommand(ProjectActivity<TimeT>* activity, const Day<TimeT>& day);
    ~SplitProjectActivityCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    ProjectActivity<TimeT>* GetSecondPart() const { return second_; }

private:
    void MoveItems(ProjectActivity<TimeT>* to, bool mark);
    void Enter(bool redo);

    Task* owner_;
    ProjectActivity<TimeT>* first_;
    ProjectActivity<TimeT>* second_;
    std::vector<std::unique_ptr<PlanItemDirtyHandler<Task, Resource, TimeT>>> moved_;
    ChildCommands steps_;
    int done_ = 0;
    std::unique_ptr<DirtyHandler> firstDirty_;
    std::unique_ptr<DirtyHandler> secondDirty_;
};

extern template class SplitProjectActivityCommand<Time>;
extern template class SplitProjectActivityCommand<TimeSpan>;
