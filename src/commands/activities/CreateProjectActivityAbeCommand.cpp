/*
 * Turns a template activity into a plan activity inside an Abe. All building happens in the
 * constructor, so the Abe can be used before Do has run; Do and Undo then only move it into the
 * project and out again, with done_ recording which side owns it.
 */
#include "commands/activities/CreateProjectActivityAbeCommand.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/ProjectActivityEvents.h"
#include "commands/activities/TemplateMaterials.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

CreateProjectActivityAbeCommand::CreateProjectActivityAbeCommand(
    PlanSchemaRow<Task, Resource, Time>* row, Project<Time>* project,
    const ProjectActivity<TimeSpan>& templateActivity, const Range<Day<Time>>& range)
    : Command(PlanKeyOf(row->GetPlanInstance())), row_(row), project_(project), abe_(nullptr)
{
    auto* activity = new ProjectActivity<Time>(project, templateActivity.RequirementsRef());
    abe_ = new ProjectActivityAbe<Time>(activity, row);
    // Swapped in once and taken out again: the Abe owns its activity from now on, so that the
    // project, or this command, frees both by deleting the Abe.
    project->AddActivity(activity);
    // Works only while the activity is in the project, since the Abe takes its place there; from
    // then on the project knows the Abe alone.
    abe_->TakeOver();
    static_cast<void>(project->RemoveActivity(abe_).release());
    abe_->SetRange(range);
    // The length comes from the template, not from counting the days of the range.
    abe_->WorkingDays() = templateActivity.GetDays();
    // Both objects are passed, as the activity and its wrapper each receive parts; the first day
    // of the range dates the copies.
    CopyTemplateActivityParts(templateActivity, *activity, *abe_, range.From());
    dirty_ = std::make_unique<DirtyHandler>(*abe_);
}

CreateProjectActivityAbeCommand::~CreateProjectActivityAbeCommand()
{
    // Released first, because it was built on the Abe that the next line may delete.
    dirty_.reset();
    if (!done_) delete abe_;
}

int CreateProjectActivityAbeCommand::Do()
{
    project_->AddActivity(abe_);
    PublishEvent(NewAddPlanProjectActivityAbeEvent(row_->GetItem(), abe_));
    dirty_->Mark();
    done_ = 1;
    return 1;
}

void CreateProjectActivityAbeCommand::Undo()
{
    // The Abe leaves the project alive, ready for Redo, which runs Do again.
    static_cast<void>(project_->RemoveActivity(abe_).release());
    PublishEvent(NewRemovePlanProjectActivityAbeEvent(row_->GetItem(), abe_));
    done_ = 0;
    dirty_->Restore();
}
