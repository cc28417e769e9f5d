#pragma once

#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <memory>
#include <vector>

class PlanPeriode;
class StructureCleanupManager;

// Marks a task unavailable over a range of days: the task's unavailable periods that overlap the
// range are merged with it into one. Owns the periods that are out of the task's map.
class MarkIndisposibleTaskCommand : public Command
{
public:
    MarkIndisposibleTaskCommand(PlanInstance* plan, Task* task, StructureCleanupManager& cleanup,
                                const Range<Time>& range);
    ~MarkIndisposibleTaskCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override { Do(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void Publish();

    PlanInstance* plan_;
    Task* task_;
    DirtyHandler dirty_;
    // The starts of the periods the merged one absorbs, found when the command is made.
    std::vector<Time> absorbed_;
    // The merged period while undone, and the periods it replaces while done.
    std::unique_ptr<PlanPeriode> merged_;
    std::vector<std::unique_ptr<PlanPeriode>> replaced_;
    Time mergedStart_;
};
