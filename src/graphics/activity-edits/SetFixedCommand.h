#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

// Turns a plan activity's fixed state over as one undo step; the menus offer it only in the
// state it is meant for.
template <class TimeT> class SetFixedCommand : public Command
{
public:
    explicit SetFixedCommand(ProjectActivity<TimeT>* activity);

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void Toggle();

    DirtyHandler dirty_;
    ProjectActivity<TimeT>* activity_; // not owned
};

extern template class SetFixedCommand<Time>;
