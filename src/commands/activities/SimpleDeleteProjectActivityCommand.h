#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class ProjectActivity;

// The step of a project delete for one plain activity: its bars leave their rows, it leaves the
// project and keeps reporting its range. Its constraints stay; they come back with it, and it
// comes back at its place in the project.
class SimpleDeleteProjectActivityCommand : public Command
{
public:
    explicit SimpleDeleteProjectActivityCommand(ProjectActivity<Time>* activity);
    ~SimpleDeleteProjectActivityCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int Reapply() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void Remove();

    ProjectActivity<Time>* activity_;
    // The activity before it in its project when it was taken out; null when it was the first.
    // Undone in reverse order, the steps of a project delete so bring every activity back at its
    // own place.
    ProjectActivity<Time>* predecessor_ = nullptr;
    // Null when the activity has no bar to take it from.
    Task* task_;
    // Whether the activity kept an explicit range before the delete fixed one.
    int wasFixed_;
    ChildCommands children_;
    int done_ = 0;
};
