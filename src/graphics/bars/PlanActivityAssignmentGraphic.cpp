/*
 * Takes the colour and label of an activity piece from its counterpart in a duty at each call, so
 * a changed pairing shows without a rebuild.
 */
#include "graphics/bars/PlanActivityAssignmentGraphic.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

ColourValue PlanActivityAssignmentGraphic::GetColour()
{
    auto* partner = GetAssignment()->GetPartner();
    // The conflict is the duty's, so only a paired piece can show it, and it wins over the
    // assignment colour.
    if (partner && partner->GetRequirement()->GetPlanItem()->HasVacancyConflict()) return GetVacanceColor();
    return partner ? GetAssignmentColor() : GetItemColor();
}

std::string PlanActivityAssignmentGraphic::GetLabel() const
{
    auto* partner = GetAssignment()->GetPartner();
    if (!partner) return {};
    const char* label = partner->GetRequirement()->GetPlanItem()->GetRow()->GetItem()->GetShortName();
    return label ? label : "";
}
