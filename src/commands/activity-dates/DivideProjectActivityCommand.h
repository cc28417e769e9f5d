#pragma once

#include "commands/activity-dates/DividedActivities.h"
#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

#include <memory>
#include <vector>

// Replaces an activity that began before the plan period by a fresh activity of the same project
// that takes over its plan items and its successors; the old one leaves the project with what
// was not carried over. Its predecessor constraints are deleted with it, so that none points at
// an activity outside the project; one from an activity divided in the same change is carried
// to the new activity instead. Do runs once, before any Undo or Redo. Owns the new activity while not
// done and the old one while done; a stored old activity goes to its project list to be rewritten when the
// command goes.
template <class TimeT> class DivideProjectActivityCommand : public Command
{
public:
    // The activity enters the divided ones given, with its new activity.
    explicit DivideProjectActivityCommand(ProjectActivity<TimeT>* activity,
                                          SharedDividedActivities<TimeT> together = nullptr);
    ~DivideProjectActivityCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    ProjectActivity<TimeT>* GetOldActivity() const { return old_; }
    ProjectActivity<TimeT>* GetNewActivity() const { return new_; }
    const ChildCommands& GetSubCommands() const { return commands_; }

private:
    // A plan item with the flags it had before the divide.
    struct ItemHandler {
        PlanItem<Task, Resource, TimeT>* item;
        std::unique_ptr<DirtyHandler> dirty;
    };

    void BuildConstraintCommands();
    void MoveItemsTo(ProjectActivity<TimeT>* to);
    void Announce(ProjectActivity<TimeT>* removed, ProjectActivity<TimeT>* added);

    std::unique_ptr<DirtyHandler> oldDirty_;
    std::unique_ptr<DirtyHandler> newDirty_;
    Task* owner_;
    ProjectActivity<TimeT>* old_;
    ProjectActivity<TimeT>* new_;
    // The activity the old one followed in its project's list; none when it was first.
    ProjectActivity<TimeT>* previous_ = nullptr;
    std::vector<ItemHandler> items_;
    ChildCommands commands_;
    SharedDividedActivities<TimeT> together_;
    int done_ = 0;
};

extern template class DivideProjectActivityCommand<Time>;
