/*
 * Turns a dropped project template into a composite command whose first entry creates the new plan
 * project. Project and command are made together on the first successful call and kept, so later
 * calls return the same pair.
 */
#include "interaction/project-drag/DropTemplateProjectBehaviour.h"

#include "commands/projects/CreateProjectCommand.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

DropTemplateProjectBehaviour::DropTemplateProjectBehaviour(ProjectActivity<TimeSpan>* activity)
    : project_(activity ? activity->GetProject() : nullptr)
{
}

CompositeCommand* DropTemplateProjectBehaviour::GetCommand()
{
    if (command_) return command_;
    ActualPlan* plan = GetActualPlan();
    // Without a plan or a template project nothing is kept, so a later call tries again.
    if (!plan || !project_) return nullptr;
    ProjectList<Time>& list = plan->GetProjectList();
    created_ = new Project<Time>(plan, &list);
    created_->TitleRef() = project_->Title();
    created_->SiteRef() = project_->Site();
    created_->ColorRef() = project_->GetColor();
    auto* composite = new ProjectCompositeCommand<Time>(created_, PlanKeyOf(PlanInstanceOf(plan)));
    composite->Add(new CreateProjectCommand(&list, created_));
    command_ = composite;
    return command_;
}
