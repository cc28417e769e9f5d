#pragma once

#include "graphics/ProjectGraphic.h"
#include "graphics/Visitor.h"

class PopupMenuClient;
class PopupMenuCommand;

// The bar of a project activity of the plan.
class PlanProjectGraphic : public ProjectGraphic<Time>
{
public:
    using ProjectGraphic::ProjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanProjectGraphic(this); }

    // The context menu, built afresh from the activity's state at each click.
    void AddMenuEntries(PopupMenuClient& client);
    // "Show assignments", for the double click.
    PopupMenuCommand* CreateDefaultMenuCommand();
};

PlanProjectGraphic* NewPlanProjectGraphic(ProjectActivity<Time>* activity);
