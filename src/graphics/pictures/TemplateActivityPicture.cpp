/*
 * Finds the template's open window through the registry and lets its mode decide what the row does
 * under the mouse. The pen cursor shows in pen mode only, while a press also draws in PERT mode.
 */
#include "graphics/pictures/TemplateActivityPicture.h"

#include "app/TemplateWindowRegistry.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/TemplatePlan.h"
#include "interaction/gestures/CreateProjectActivityScenario.h"

TemplateProjectHandler* TemplateActivityPicture::Window() const
{
    return GetRow() ? GetTemplateWindowRegistry().Find(GetRow()->GetPlanInstance()) : nullptr;
}

int TemplateActivityPicture::GetCursorId(POINT point)
{
    TemplateProjectHandler* window = Window();
    return window && window->IsPenMode() && HitsRow(point.x, point.y) ? 299 : 0;
}

Scenario* TemplateActivityPicture::OnButtonDown(UINT, POINT point, IPlanView* view, ScenarioActivated* press)
{
    TemplateProjectHandler* window = Window();
    if (!window || (!window->IsPenMode() && !window->IsPertMode())) return nullptr;
    if (!HitsRow(point.x, point.y)) return nullptr;
    // GetRow is not null here, because Window answers null without a row and the method has then
    // already returned.
    auto* templatePlan = dynamic_cast<TemplatePlan*>(GetRow()->GetPlanInstance());
    if (!templatePlan || !templatePlan->GetProject()) return nullptr;
    return new CreateProjectActivityScenario<TimeSpan>(view, press, templatePlan->GetProject(), GetRow());
}
