/*
 * Colours and labels one assignment's piece of a template duty; the label is the type initials of
 * the paired row's item.
 */
#include "graphics/TemplateVagtAssignmentGraphic.h"

#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Resource.h"
#include "core/Task.h"

ColourValue TemplateVagtAssignmentGraphic::GetColour()
{
    return IsAssigned() ? GetAssignmentColor() : GetItemColor();
}

std::string TemplateVagtAssignmentGraphic::GetLabel() const
{
    auto* partner = GetAssignment()->GetPartner();
    // Without a partner there is no row to follow, so the label is empty.
    if (!partner) return {};
    const char* label = partner->GetRequirement()->GetPlanItem()->GetRow()->GetItem()->GetTypeInitials();
    return label ? label : "";
}
