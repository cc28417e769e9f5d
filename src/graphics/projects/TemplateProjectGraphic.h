#pragma once

#include "graphics/Visitor.h"
#include "graphics/projects/ProjectGraphic.h"

class PopupMenuClient;
class PopupMenuCommand;

// The bar of a project activity of a project template; black, whatever the project's colour.
class TemplateProjectGraphic : public ProjectGraphic<TimeSpan>
{
public:
    using ProjectGraphic::ProjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateProjectGraphic(this); }
    ColourValue GetColour() override { return ColourValue{}; }
    // Moves the activity by whole days, the activities linked to it following.
    Scenario* StartMove(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

    // The template's shorter context menu, built afresh at each click.
    void AddMenuEntries(PopupMenuClient& client);
    // "Title...", for the double click.
    PopupMenuCommand* CreateDefaultMenuCommand();
};

TemplateProjectGraphic* NewTemplateProjectGraphic(ProjectActivity<TimeSpan>* activity);
