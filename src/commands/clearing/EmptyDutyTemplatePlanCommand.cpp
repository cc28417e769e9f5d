/*
 * Empties the duty side of a template plan in two stages, first freeing the partners of paired
 * pieces, then moving the duties aside. One change event follows each run.
 */
#include "commands/clearing/EmptyDutyTemplatePlanCommand.h"

#include "commands/composite/PlanChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/plan/DutyTemplatePlan.h"
#include "platform/win/base/WaitCursor.h"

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
    // Must come before the clearing: partners are found by walking the duty schema, whose items
    // are gone afterwards.
    counterparts_.Do();
    dutySide_.Do();
    PublishChanged();
    return 1;
}

void EmptyDutyTemplatePlanCommand::Undo()
{
    CWaitCursor wait;
    // The duties return first, so the pieces are in place again when their partners are restored.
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
