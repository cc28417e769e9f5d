#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Time.h"

#include <memory>

class PlanPeriode;

// Takes one unavailable period off its task row; owns the period while done, and frees it (so
// that its stored row is deleted at the next save) when destroyed done.
class RemoveMarkIndisposibleCommand : public Command
{
public:
    RemoveMarkIndisposibleCommand(PlanInstance* plan, Task* task, PlanPeriode* period);
    ~RemoveMarkIndisposibleCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    PlanInstance* plan_;
    Task* task_;
    DirtyHandler dirty_;
    Time start_;
    std::unique_ptr<PlanPeriode> removed_;
};
