/*
 * Supplies the menu of a plan bar's constraint marker; both methods build new commands on the
 * marker's constraint at each call.
 */
#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"

#include "controls/PopupMenuClient.h"
#include "graphics/absolute-constraints/MenuDeleteAbsoluteConstraintCommand.h"
#include "graphics/absolute-constraints/MenuEditAbsoluteConstraintCommand.h"

PlanAbsoluteConstraintGraphic::PlanAbsoluteConstraintGraphic(FlagSpaceProvider* provider,
                                                             AbsoluteConstraint<Time>* constraint)
    : AbsoluteConstraintGraphic<Time>(provider, constraint)
{
}

void PlanAbsoluteConstraintGraphic::AddMenuEntries(PopupMenuClient& client)
{
    // Positions 0 and 1 become the numbers 3000 and 3001 in the command constructors, so the two
    // entries do not share one.
    client.Add(new MenuEditAbsoluteConstraintCommand(GetConstraint(), 0));
    client.Add(new MenuDeleteAbsoluteConstraintCommand(GetConstraint(), 1));
}

PopupMenuCommand* PlanAbsoluteConstraintGraphic::CreateDefaultMenuCommand()
{
    return new MenuEditAbsoluteConstraintCommand(GetConstraint(), 0);
}
