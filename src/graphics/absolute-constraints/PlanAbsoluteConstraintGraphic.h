#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/absolute-constraints/AbsoluteConstraintGraphic.h"

class PopupMenuClient;
class PopupMenuCommand;

// The absolute-constraint marker of a plan bar, with its menu: edit and remove.
class PlanAbsoluteConstraintGraphic : public AbsoluteConstraintGraphic<Time>
{
public:
    PlanAbsoluteConstraintGraphic(FlagSpaceProvider* provider, AbsoluteConstraint<Time>* constraint);
    int Accept(Visitor* visitor) override { return visitor->VisitPlanAbsoluteConstraintGraphic(this); }

    void AddMenuEntries(PopupMenuClient& client);
    // "Edit absolute constraint...", for the double click.
    PopupMenuCommand* CreateDefaultMenuCommand();
};
