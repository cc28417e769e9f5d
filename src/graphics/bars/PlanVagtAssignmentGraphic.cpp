/*
 * Colours a duty piece by its own duty's conflict and its pairing, and labels it from the
 * counterpart's row.
 */
#include "graphics/bars/PlanVagtAssignmentGraphic.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

ColourValue PlanVagtAssignmentGraphic::GetColour()
{
    // The conflict belongs to this piece's own duty, so it shows even when the piece has no
    // counterpart.
    if (GetAssignment()->GetRequirement()->GetPlanItem()->HasVacancyConflict()) return GetVacanceColor();
    return IsAssigned() ? GetAssignmentColor() : GetItemColor();
}

std::string PlanVagtAssignmentGraphic::GetLabel() const
{
    auto* partner = GetAssignment()->GetPartner();
    if (!partner) return {};
    const char* label = partner->GetRequirement()->GetPlanItem()->GetRow()->GetItem()->GetTypeInitials();
    return label ? label : "";
}
