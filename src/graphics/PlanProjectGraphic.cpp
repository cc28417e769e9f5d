#include "graphics/PlanProjectGraphic.h"

#include "app/settings/ProjectOptions.h"
#include "core/DecisionWindowState.h"
#include "core/PlanSchemaRow.h"
#include "core/ProgressManager.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "graphics/FlagVisitors.h"
#include "graphics/PlanProjectActivityProgressGraphic.h"

#include <new>

namespace
{
// Adds the flag made by make when the condition holds and the bar has none; removes it when the
// condition does not hold.
template <class Make>
void KeepFlag(Graphic* bar, bool condition, bool (*has)(Graphic*), void (*remove)(Graphic*), Make make)
{
    if (!condition) {
        remove(bar);
        return;
    }
    if (has(bar)) return;
    if (Graphic* flag = make()) bar->AddChild(flag);
}
} // namespace

PlanProjectGraphic::PlanProjectGraphic(ProjectActivity<Time>* activity) : ProjectGraphic<Time>(activity)
{
    UpdateFlags();
}

void PlanProjectGraphic::DrawSelf(CDC& dc)
{
    if (refresh_) UpdateFlags();
    refresh_ = 0;
    ProjectGraphic<Time>::DrawSelf(dc);
}

Scenario* PlanProjectGraphic::StartMove(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press)
{
    return StartDrag(flags, point, view, press);
}

RECT& PlanProjectGraphic::GetFlagArea(RECT& area)
{
    area = GetBarRect();
    return area;
}

Task* PlanProjectGraphic::GetRowTask()
{
    auto* row = GetActivity()->GetRow();
    return row ? row->GetItem() : nullptr;
}

bool PlanProjectGraphic::BelongsToProject(Project<Time>* project)
{
    return GetActivity()->GetProject() == project;
}

bool PlanProjectGraphic::ShowsActivity(ProjectActivity<Time>* activity)
{
    return GetActivity() == activity;
}

void PlanProjectGraphic::UpdateFlags()
{
    const ProjectOptions& options = GetProjectOptions();
    ProjectActivity<Time>* activity = GetActivity();
    auto* absolute = activity->GetAbsoluteConstraint();
    KeepFlag(this, options.GetAbsoluteConstraintIndicator() && absolute, &HasAbsoluteConstraintFlag,
             &RemoveAbsoluteConstraintFlag,
             [&] { return new (std::nothrow) PlanAbsoluteConstraintGraphic(absolute); });
    int deviation = 0;
    KeepFlag(this, options.GetRelativeConstraintWarning() && activity->ConstraintViolation(deviation),
             &HasConstraintViolatedFlag, &RemoveConstraintViolatedFlag,
             [&] { return new (std::nothrow) PlanConstraintViolatedFlagGraphic(this, activity); });
    KeepFlag(this, DecisionWindowState(*activity, Day<Time>(Time::Now())) != 0, &HasDecisionWarningFlag,
             &RemoveDecisionWarningFlag,
             [&] { return new (std::nothrow) PlanDecisionWarningFlagGraphic(this, this); });
    KeepFlag(this, options.GetNoteIndicator() && activity->HasNotes(), &HasNoteFlag, &RemoveNoteFlag,
             [&] { return new (std::nothrow) PlanProjectActivityNoteFlagGraphic(this, activity); });
    // The staffing is recomputed first; the partly-staffed and out-of-sync answers read it.
    bool unstaffed = false;
    if (options.GetAllocationWarning())
        unstaffed = !activity->UpdateStaffing() &&
                    !(activity->IsPartlyStaffed(nullptr) && activity->RequirementsOutOfSync());
    KeepFlag(this, unstaffed, &HasAllocationWarningFlag, &RemoveAllocationWarningFlag,
             [&] { return new (std::nothrow) PlanAllocationWarningFlagGraphic(this, activity); });
    KeepFlag(this, activity->FixedRef() != 0, &HasFixedFlag, &RemoveFixedFlag,
             [&] { return new (std::nothrow) ProjectActivityFixedFlagGraphic(this, activity); });
    KeepFlag(this, activity->MaterialStatusRef().Check(activity->GetDayRange()) != 0, &HasMaterialFlag,
             &RemoveMaterialFlag,
             [&] { return new (std::nothrow) ProjectActivityMaterialFlagGraphic(this, activity); });
    KeepFlag(this, GetProgressManager().ShowsProgress(*activity), &HasProgressGraphic, &RemoveProgressGraphic,
             [&] { return new (std::nothrow) PlanProjectActivityProgressGraphic(&activity->ProgressRef()); });
}

PlanProjectGraphic* NewPlanProjectGraphic(ProjectActivity<Time>* object)
{
    return new (std::nothrow) PlanProjectGraphic(object);
}
