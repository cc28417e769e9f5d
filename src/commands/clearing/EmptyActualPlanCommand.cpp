/*
 * Empties both sides of an actual plan by running two side clearers in turn, and publishes a
 * single change event after both. Each clearer keeps what it took out, so undo and redo only pass
 * the call on.
 */
#include "commands/clearing/EmptyActualPlanCommand.h"

#include "commands/composite/PlanChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/plan/ActualPlan.h"
#include "platform/win/base/WaitCursor.h"

EmptyActualPlanCommand::EmptyActualPlanCommand(ActualPlan* plan)
    : Command(PlanKeyOf(plan)), activitySide_(&plan->GetActivitySchema(), &plan->GetProjectList()),
      dutySide_(&plan->GetDutySchema()), plan_(plan)
{
}

void EmptyActualPlanCommand::PublishChanged()
{
    PublishEvent(new PlanChangedEvent(plan_));
}

int EmptyActualPlanCommand::Do()
{
    CWaitCursor wait;
    activitySide_.Do();
    dutySide_.Do();
    PublishChanged();
    return 1;
}

void EmptyActualPlanCommand::Undo()
{
    CWaitCursor wait;
    // The sides return in the reverse order of Do.
    dutySide_.Undo();
    activitySide_.Undo();
    PublishChanged();
}

void EmptyActualPlanCommand::Redo()
{
    CWaitCursor wait;
    activitySide_.Redo();
    dutySide_.Redo();
    PublishChanged();
}
