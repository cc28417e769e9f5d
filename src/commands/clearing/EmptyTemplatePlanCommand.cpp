/*
 * Clears a template's activity side and puts a prepared empty project in place of the old ones.
 * Partners are freed first, then items and projects move aside, then the new project is appended;
 * undo runs this backwards.
 */
#include "commands/clearing/EmptyTemplatePlanCommand.h"

#include "commands/composite/PlanChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "platform/win/base/WaitCursor.h"

EmptyTemplatePlanCommand::EmptyTemplatePlanCommand(TemplatePlan* plan)
    : Command(PlanKeyOf(plan)), activitySide_(&plan->GetActivitySchema(), &plan->GetProjectList()),
      template_(plan), fresh_(Project<TimeSpan>::ProjectEmpty(plan, &plan->GetProjectList())),
      freshProject_(fresh_.get()), counterparts_(&plan->GetActivitySchema())
{
    fresh_->IdRef() = plan->GetTemplateId();
    fresh_->TitleRef().AssignChars(plan->GetTitle());
    fresh_->SiteRef().AssignChars(plan->GetSite());
}

// Defined here because destroying the unique_ptr needs the complete Project type.
EmptyTemplatePlanCommand::~EmptyTemplatePlanCommand() = default;

void EmptyTemplatePlanCommand::PublishChanged()
{
    PublishEvent(new PlanChangedEvent(template_));
}

void EmptyTemplatePlanCommand::Apply()
{
    // The list takes ownership and fresh_ becomes null; freshProject_ still points at the project
    // so that Undo can find it.
    if (fresh_) template_->GetProjectList().Append(fresh_.release());
    PublishChanged();
    done_ = 1;
}

int EmptyTemplatePlanCommand::Do()
{
    CWaitCursor wait;
    counterparts_.Do();
    activitySide_.Do();
    Apply();
    return 1;
}

void EmptyTemplatePlanCommand::Undo()
{
    CWaitCursor wait;
    // Taken out before the old projects return, so the list gets back just those; ownership goes
    // to fresh_ again, ready for Redo.
    fresh_ = template_->GetProjectList().Remove(freshProject_);
    activitySide_.Undo();
    counterparts_.Undo();
    PublishChanged();
    done_ = 0;
}

void EmptyTemplatePlanCommand::Redo()
{
    CWaitCursor wait;
    counterparts_.Redo();
    activitySide_.Redo();
    Apply();
}
