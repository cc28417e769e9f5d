#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class ProjectList;

// Takes a project and all its activities out of the open plan; owns the project while done.
// Undo puts the project back at its former place in the list.
class DeleteProjectCommand : public Command
{
public:
    DeleteProjectCommand(ProjectList<Time>* list, Project<Time>* project);
    ~DeleteProjectCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int Reapply() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ChildCommands& GetChildren() const { return children_; }

private:
    void Remove();

    DirtyHandler dirty_;
    ProjectList<Time>* list_;
    Project<Time>* project_;
    // The project before it in the list when it was removed; null when it was the first.
    Project<Time>* predecessor_ = nullptr;
    ChildCommands children_;
    int done_ = 0;
};
