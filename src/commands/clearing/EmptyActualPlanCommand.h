#pragma once

#include "commands/clearing/ActivitySideClearer.h"
#include "commands/clearing/DutySideClearer.h"
#include "core/framework/Command.h"

class ActualPlan;

// Empties the open plan in one undo step: every plan item of both sides and every project go
// aside; the rows and structures stay. What it took out is deleted only with the done command.
class EmptyActualPlanCommand : public Command
{
public:
    explicit EmptyActualPlanCommand(ActualPlan* plan);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ActivitySideClearer<Time>& GetActivitySide() const { return activitySide_; }
    const DutySideClearer<Time>& GetDutySide() const { return dutySide_; }

private:
    void PublishChanged();

    ActivitySideClearer<Time> activitySide_;
    DutySideClearer<Time> dutySide_;
    ActualPlan* plan_;
};
