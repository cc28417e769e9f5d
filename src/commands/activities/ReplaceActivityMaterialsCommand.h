#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/projects/MaterialStatus.h"

// The materials of a plan activity replaced as a whole, as a material editor returns them: one
// undo step that marks the activity modified, and its stored rows to be replaced at the next save.
class ReplaceActivityMaterialsCommand : public Command
{
public:
    ReplaceActivityMaterialsCommand(ProjectActivity<Time>* activity, MaterialList materials);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void Publish();

    DirtyHandler dirty_;
    ProjectActivity<Time>* activity_; // not owned
    // The list that is not in the activity: the new one before Do, the old one after.
    MaterialList other_;
    // What Undo puts back besides the old list.
    int oldReplaced_ = 0;
    MaterialStatus oldStatus_;
};
