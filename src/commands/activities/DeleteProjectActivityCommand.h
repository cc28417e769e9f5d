#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

class Event;
template <class TimeT> class ProjectActivity;

// Deletes a plain project activity as one undo step with its relative constraints and its plan
// items; owns the activity while done.
template <class TimeT> class DeleteProjectActivityCommand : public Command
{
public:
    DeleteProjectActivityCommand(ProjectActivity<TimeT>* activity, int quiet);
    ~DeleteProjectActivityCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int Reapply() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ChildCommands& GetChildren() const { return children_; }

protected:
    // The constraint deletes only: the plan items are the caller's to add.
    DeleteProjectActivityCommand(ProjectActivity<TimeT>* activity, int quiet, int withItems);

    virtual Event* NewRemoveEvent();
    virtual Event* NewAddEvent();

    ProjectActivity<TimeT>* activity_;
    Task* task_;

private:
    void Remove();

    DirtyHandler dirty_;
    ChildCommands children_;
    int done_ = 0;
    int quiet_;
};

extern template class DeleteProjectActivityCommand<Time>;
extern template class DeleteProjectActivityCommand<TimeSpan>;
