/*
 * Colours and labels one assignment's piece of a template activity's bar; the label names the
 * other side of the pairing.
 */
#include "graphics/TemplateActivityAssignmentGraphic.h"

#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Resource.h"
#include "core/Task.h"

ColourValue TemplateActivityAssignmentGraphic::GetColour()
{
    return IsAssigned() ? GetAssignmentColor() : GetItemColor();
}

std::string TemplateActivityAssignmentGraphic::GetLabel() const
{
    auto* partner = GetAssignment()->GetPartner();
    // An unpaired assignment has no row to name, so its label is empty.
    if (!partner) return {};
    const char* label = partner->GetRequirement()->GetPlanItem()->GetRow()->GetItem()->GetShortName();
    return label ? label : "";
}
