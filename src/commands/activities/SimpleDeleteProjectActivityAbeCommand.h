#pragma once

#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class ProjectActivity;
template <class TimeT> class ProjectActivityAbe;

// The step of a project delete for one Abe: it leaves the project, and comes back at its place;
// no bar is touched.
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
    // The activity before it in its project when it was taken out; null when it was the first.
    ProjectActivity<Time>* predecessor_ = nullptr;
    Task* task_;
    int done_ = 0;
};
