/*
 * Colours and labels an assignment piece by its partner assignment; without a partner it has the
 * plain item colour and no label.
 */
#include "graphics/PlanActivityAssignmentGraphic.h"

#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Resource.h"
#include "core/Task.h"

ColourValue PlanActivityAssignmentGraphic::GetColour()
{
    auto* partner = GetAssignment()->GetPartner();
    // A vacancy conflict on the partner's item takes precedence over the ordinary assignment
    // colour.
    if (partner && partner->GetRequirement()->GetPlanItem()->HasVacancyConflict()) return GetVacanceColor();
    return partner ? GetAssignmentColor() : GetItemColor();
}

std::string PlanActivityAssignmentGraphic::GetLabel() const
{
    auto* partner = GetAssignment()->GetPartner();
    if (!partner) return {};
    const char* label = partner->GetRequirement()->GetPlanItem()->GetRow()->GetItem()->GetShortName();
    // A std::string must not be built from a null pointer, so a missing short name becomes an
    // empty label.
    return label ? label : "";
}
