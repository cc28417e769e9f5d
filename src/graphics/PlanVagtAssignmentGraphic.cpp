/*
 * Works out the colour and label of an assignment's piece from the model at each call, keeping no
 * copy.
 */
#include "graphics/PlanVagtAssignmentGraphic.h"

#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Resource.h"
#include "core/Task.h"

ColourValue PlanVagtAssignmentGraphic::GetColour()
{
    // Tested first, so a vacancy conflict of the duty hides whether this piece is assigned.
    if (GetAssignment()->GetRequirement()->GetPlanItem()->HasVacancyConflict()) return GetVacanceColor();
    return IsAssigned() ? GetAssignmentColor() : GetItemColor();
}

std::string PlanVagtAssignmentGraphic::GetLabel() const
{
    auto* partner = GetAssignment()->GetPartner();
    if (!partner) return {};
    const char* label = partner->GetRequirement()->GetPlanItem()->GetRow()->GetItem()->GetTypeInitials();
    // A std::string must not be built from a null pointer, so missing initials become an empty
    // label.
    return label ? label : "";
}
