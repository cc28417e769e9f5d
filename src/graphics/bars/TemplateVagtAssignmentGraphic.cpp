/*
 * Colours a template duty's piece by whether it is assigned, and labels it with the type initials
 * from its counterpart's row, or with nothing when unpaired.
 */
#include "graphics/bars/TemplateVagtAssignmentGraphic.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

ColourValue TemplateVagtAssignmentGraphic::GetColour()
{
    return IsAssigned() ? GetAssignmentColor() : GetItemColor();
}

std::string TemplateVagtAssignmentGraphic::GetLabel() const
{
    auto* partner = GetAssignment()->GetPartner();
    if (!partner) return {};
    const char* label = partner->GetRequirement()->GetPlanItem()->GetRow()->GetItem()->GetTypeInitials();
    return label ? label : "";
}
