#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "dialogs/ProjectAttributes.h"

// One Update or OK of the project property sheet: the sheet has written the new values already;
// the command keeps the values before and after, so undo and redo swap them.
template <class TimeT> class EditProjectCommand : public Command
{
public:
    EditProjectCommand(Project<TimeT>* project, const ProjectAttributes& before);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    DirtyHandler dirty_;
    Project<TimeT>* project_; // not owned
    ProjectAttributes after_;
    ProjectAttributes before_;
};

extern template class EditProjectCommand<Time>;
