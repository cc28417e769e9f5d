#pragma once

#include "commands/clearing/CounterpartRelease.h"
#include "commands/clearing/DutySideClearer.h"
#include "core/framework/Command.h"

class DutyTemplatePlan;

// Empties a duty template in one undo step: its duties go aside, the rows stay. Counterparts of
// the cleared pairs on the activity side become open time. Deletes what it took out only when
// destroyed done.
class EmptyDutyTemplatePlanCommand : public Command
{
public:
    explicit EmptyDutyTemplatePlanCommand(DutyTemplatePlan* plan);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const DutySideClearer<TimeSpan>& GetDutySide() const { return dutySide_; }

private:
    void PublishChanged();

    DutySideClearer<TimeSpan> dutySide_;
    DutyTemplatePlan* template_;
    CounterpartRelease<Resource, Task, TimeSpan> counterparts_;
};
