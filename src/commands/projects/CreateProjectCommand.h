/*
 * Declares the undo step that adds a project to a list; Redo runs Do again with the same project
 * object.
 */
#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class ProjectList;

// Enters a project in the open plan; owns it while undone.
class CreateProjectCommand : public Command
{
public:
    CreateProjectCommand(ProjectList<Time>* list, Project<Time>* project);
    ~CreateProjectCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    DirtyHandler dirty_;
    ProjectList<Time>* list_;
    Project<Time>* project_;
    // Tells the destructor who owns the project; it deletes it only at 0.
    int done_ = 0;
};
