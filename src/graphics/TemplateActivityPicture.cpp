/*
 * Turns a press on a task row into the drawing of a new activity, or answers null when no scenario
 * starts.
 */
#include "graphics/TemplateActivityPicture.h"

#include "app/TemplateWindowRegistry.h"
#include "core/PlanSchemaRow.h"
#include "core/TemplatePlan.h"
#include "interaction/CreateProjectActivityScenario.h"

Scenario* TemplateActivityPicture::OnButtonDown(UINT, POINT point, IPlanView* view, ScenarioActivated* press)
{
    if (!GetRow() || !HitsRow(point.x, point.y)) return nullptr;
    PlanInstance* plan = GetRow()->GetPlanInstance();
    TemplateProjectHandler* window = GetTemplateWindowRegistry().Find(plan);
    // The cast gives null for any other kind of plan, which the next test rejects together with
    // windows outside PERT mode.
    auto* templatePlan = dynamic_cast<TemplatePlan*>(plan);
    if (!window || !window->IsPertMode() || !templatePlan || !templatePlan->GetProject()) return nullptr;
    return new CreateProjectActivityScenario<TimeSpan>(view, press, templatePlan->GetProject(), GetRow());
}
