/*
 * Colours a template activity's piece by whether it is assigned, and labels it with the short name
 * from its counterpart's row, or with nothing when it has no counterpart.
 */
#include "graphics/bars/TemplateActivityAssignmentGraphic.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

ColourValue TemplateActivityAssignmentGraphic::GetColour()
{
    return IsAssigned() ? GetAssignmentColor() : GetItemColor();
}

std::string TemplateActivityAssignmentGraphic::GetLabel() const
{
    auto* partner = GetAssignment()->GetPartner();
    if (!partner) return {};
    const char* label = partner->GetRequirement()->GetPlanItem()->GetRow()->GetItem()->GetShortName();
    return label ? label : "";
}
