#pragma once

#include "core/Command.h"
#include "core/ModelForward.h"

template <class TimeT> class ProjectActivityAbe;

// The step of a project delete for one Abe: it leaves the project; no bar is touched.
class SimpleDeleteProjectActivityAbeCommand : public Command
{
public:
    explicit SimpleDeleteProjectActivityAbeCommand(ProjectActivityAbe<Time>* abe);
    ~SimpleDeleteProjectActivityAbeCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    ProjectActivityAbe<Time>* abe_;
    Task* task_;
    int done_ = 0;
};
