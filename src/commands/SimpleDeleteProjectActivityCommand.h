#pragma once

#include "commands/ChildCommands.h"
#include "core/Command.h"
#include "core/ModelForward.h"

template <class TimeT> class ProjectActivity;

// The step of a project delete for one plain activity: its bars leave their rows, it leaves the
// project and keeps reporting its range. Its constraints stay; they come back with it.
class SimpleDeleteProjectActivityCommand : public Command
{
public:
    explicit SimpleDeleteProjectActivityCommand(ProjectActivity<Time>* activity);
    ~SimpleDeleteProjectActivityCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    ProjectActivity<Time>* activity_;
    // Null when the activity has no bar to take it from.
    Task* task_;
    // Whether the activity kept an explicit range before the delete fixed one.
    int wasFixed_;
    ChildCommands children_;
    int done_ = 0;
};
