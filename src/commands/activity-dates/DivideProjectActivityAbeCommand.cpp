#include "commands/activity-dates/DivideProjectActivityAbeCommand.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activity-dates/DivideConstraintCommands.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"

template <class TimeT>
DivideProjectActivityAbeCommand<TimeT>::DivideProjectActivityAbeCommand(
    ProjectActivityAbe<TimeT>* abe, SharedDividedActivities<TimeT> together)
    : Command(PlanKeyOf(abe->GetPlanInstance())), oldDirty_(std::make_unique<DirtyHandler>(*abe)),
      oldAbe_(abe), oldActivity_(abe->GetDecorated()),
      together_(together ? std::move(together) : std::make_shared<DividedActivities<TimeT>>())
{
    together_->push_back(oldAbe_);
}

template <class TimeT> DivideProjectActivityAbeCommand<TimeT>::~DivideProjectActivityAbeCommand()
{
    oldDirty_.reset();
    newDirty_.reset();
    commands_.DeleteForward();
    // Each Abe before its activity: it still counts its use of it.
    if (done_) {
        delete oldAbe_;
        delete oldActivity_;
    } else {
        delete newAbe_;
        delete newActivity_;
    }
}

template <class TimeT> void DivideProjectActivityAbeCommand<TimeT>::HandOverToNew()
{
    Project<TimeT>* project = oldActivity_->GetProject();
    // The old Abe gives its place and its constraints back to its activity, which leaves too.
    oldAbe_->GiveBack();
    static_cast<void>(project->RemoveActivity(oldActivity_).release());
    project->AddActivity(newActivity_);
}

template <class TimeT> int DivideProjectActivityAbeCommand<TimeT>::Do()
{
    splitDay_ = oldAbe_->From();
    auto split = oldAbe_->SplitAt(splitDay_);
    newActivity_ = split.activity.release();
    newAbe_ = split.abe.release();
    carried_ = newAbe_->WorkingDays();
    newDirty_ = std::make_unique<DirtyHandler>(*newAbe_);
    together_->push_back(newAbe_);
    // Built while the old Abe carries its constraints; they reach the new Abe when it takes
    // over its activity's.
    AddDivideConstraintCommands(*oldAbe_, newActivity_, *together_, commands_);
    HandOverToNew();
    static_cast<void>(commands_.DoAll()); // constraint steps do not refuse
    newAbe_->TakeOver();
    oldDirty_->Mark();
    newDirty_->Mark();
    done_ = 1;
    return 1;
}

template <class TimeT> void DivideProjectActivityAbeCommand<TimeT>::Undo()
{
    Project<TimeT>* project = oldActivity_->GetProject();
    // The constraints go back to the activities before the sub-commands take them, so that each
    // meets its constraint where it put it.
    newAbe_->GiveBack();
    commands_.UndoAll();
    oldAbe_->SetRange(Range<Day<TimeT>>(oldAbe_->From(), newAbe_->To()));
    oldAbe_->WorkingDays() += carried_;
    static_cast<void>(project->RemoveActivity(newActivity_).release());
    project->AddActivity(oldActivity_);
    oldAbe_->TakeOver();
    oldDirty_->Restore();
    newDirty_->Restore();
    done_ = 0;
}

template <class TimeT> void DivideProjectActivityAbeCommand<TimeT>::Redo()
{
    HandOverToNew();
    oldAbe_->SetRange(Range<Day<TimeT>>(oldAbe_->From(), splitDay_));
    oldAbe_->WorkingDays() -= carried_;
    static_cast<void>(commands_.RedoAll()); // constraint steps do not refuse
    newAbe_->TakeOver();
    oldDirty_->Mark();
    newDirty_->Mark();
    done_ = 1;
}

template class DivideProjectActivityAbeCommand<Time>;
