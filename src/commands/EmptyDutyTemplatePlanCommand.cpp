/*
 * Empties a duty template plan as one command made of two steps, the counterparts and the duty
 * side, and announces a single plan change after both. Undo takes the steps in the opposite order
 * to Do and Redo, so that each is undone on the model as it left it.
 */
#include "commands/EmptyDutyTemplatePlanCommand.h"

#include "commands/PlanChangedEvent.h"
#include "core/DutyTemplatePlan.h"
#include "core/EventBus.h"
#include "platform/win/WaitCursor.h"

EmptyDutyTemplatePlanCommand::EmptyDutyTemplatePlanCommand(DutyTemplatePlan* plan)
    : Command(PlanKeyOf(plan)), dutySide_(&plan->GetDutySchema()), template_(plan),
      counterparts_(&plan->GetDutySchema())
{
}

void EmptyDutyTemplatePlanCommand::PublishChanged()
{
    PublishEvent(new PlanChangedEvent(template_));
}

int EmptyDutyTemplatePlanCommand::Do()
{
    CWaitCursor wait;
    counterparts_.Do();
    dutySide_.Do();
    PublishChanged();
    return 1;
}

void EmptyDutyTemplatePlanCommand::Undo()
{
    CWaitCursor wait;
    dutySide_.Undo();
    counterparts_.Undo();
    PublishChanged();
}

void EmptyDutyTemplatePlanCommand::Redo()
{
    CWaitCursor wait;
    counterparts_.Redo();
    dutySide_.Redo();
    PublishChanged();
}
