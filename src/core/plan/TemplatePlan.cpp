/*
 * Sets up a project template as a plan with one project and passes loading and saving on to the
 * service hooks. The constructor builds the project from the record, so GetProject returns one
 * even before Load runs. Save empties the lists of removed ids only after the hook reports
 * success.
 */
#include "core/plan/TemplatePlan.h"

#include "core/framework/UndoRegistry.h"
#include "core/plan/PlanServiceHooks.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

namespace
{
// Red, as the platform's colour value 0x00BBGGRR.
constexpr int TemplateProjectColour = 0x0000FF;
} // namespace

TemplatePlan::TemplatePlan(const ProjectTemplateID& record)
    : Plan<TimeSpan>(&GetTemplateWindow()), projects_(static_cast<PlanInstance*>(this)), record_(record)
{
    // Whole weeks become days counted from zero: 3 weeks give a period of 0 to 21 days.
    SetPeriod(Range<TimeSpan>(TimeSpan::Zero(), TimeSpan(record_.weeks * 7, 0, 0, 0)));
    std::unique_ptr<Project<TimeSpan>> project = Project<TimeSpan>::ProjectEmpty(this, &projects_);
    project->IdRef() = record_.id;
    project->TitleRef() = record_.title;
    project->SiteRef() = record_.site;
    project->ColorRef() = TemplateProjectColour;
    projects_.Append(project.release());
}

TemplatePlan::~TemplatePlan()
{
    // The history is cleared here because projects_ still exists while the destructor body runs.
    ClearUndoHistory(*this);
}

void TemplatePlan::Load()
{
    if (auto& load = GetPlanServiceHooks().loadProjectTemplate) load(*this);
}

bool TemplatePlan::Save()
{
    // The undo history is gone even when the write below fails.
    ClearUndoHistory(*this);
    auto& save = GetPlanServiceHooks().saveProjectTemplate;
    if (!save || !save(*this)) return false;
    // Reached only after a successful write; on failure the ids stay for the next attempt.
    projects_.GetDeletedProjectIds().clear();
    projects_.GetDeletedProjectActivityIds().clear();
    projects_.GetDeletedRelativeConstraintIds().clear();
    projects_.GetDeletedAbsoluteConstraintIds().clear();
    projects_.GetDeletedDecisionPointIds().clear();
    ClearRemovedIds();
    return true;
}

Project<TimeSpan>* TemplatePlan::GetProject() const
{
    return projects_.Front();
}

const Range<Time>& TemplatePlan::GetTemplateWindow()
{
    // Built on the first call and kept from then on, so the address given to the base class stays
    // valid.
    static const Range<Time> window = [] {
        Time from;
        from.SetDate(1980, 1, 1);
        Time to;
        to.SetDate(2099, 12, 31);
        return Range<Time>(from, to);
    }();
    return window;
}

TemplatePlan* AsTemplatePlan(PlanInstance* instance)
{
    return dynamic_cast<TemplatePlan*>(instance);
}
