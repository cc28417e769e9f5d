/*
 * Supplies what a template project's bar offers the user: context menu entries, the double-click
 * command and the scenario that moves it. All of them work on the activity the bar shows, but the
 * two decision point commands take the graphic itself.
 */
#include "graphics/projects/TemplateProjectGraphic.h"

#include "controls/PopupMenuClient.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/activity-edits/MenuProjectActivityTextCommand.h"
#include "graphics/decision-points/MenuCreateDecisionPointCommand.h"
#include "graphics/decision-points/MenuToggleShowDecisionPointsCommand.h"
#include "graphics/extensions/MenuTemplateMaterialCommand.h"
#include "graphics/extensions/ObjectExtensionKinds.h"
#include "graphics/menus/MenuDeleteProjectActivityCommand.h"
#include "graphics/menus/MenuProjectActivityRequirementCommand.h"
#include "graphics/menus/MenuSplitProjectActivityCommand.h"
#include "interaction/bars/MoveProjectActivityScenario.h"

#include <new>

void TemplateProjectGraphic::AddMenuEntries(PopupMenuClient& client)
{
    ProjectActivity<TimeSpan>* activity = GetActivity();
    client.Add(new MenuProjectActivityTextCommand<TimeSpan>(activity, 0));
    client.Add(new MenuToggleShowDecisionPointsCommand<TimeSpan>(this, 1));
    client.Add(new MenuCreateDecisionPointCommand<TimeSpan>(this, 2));
    // An activity of a single day cannot be split, so the entry is left out. Offset 3 then stays
    // unused, and the entries after it keep their own offsets.
    if (activity->GetDayRange().Days() > 1)
        client.Add(new MenuSplitProjectActivityCommand<TimeSpan>(activity, 3));
    client.Add(new MenuDeleteProjectActivityCommand<TimeSpan>(activity, 4));
    client.Add(new MenuProjectActivityRequirementCommand<TimeSpan>(activity, 5));
    // The nonzero result is both the test and the kind handed to the command; on zero the
    // separator is left out too.
    if (const int kind = IsObjectExtensionLoaded(TemplateMaterialExtensionKind)) {
        client.AddSeparator(3006);
        client.Add(new MenuTemplateMaterialCommand(kind, activity, 7));
    }
}

PopupMenuCommand* TemplateProjectGraphic::CreateDefaultMenuCommand()
{
    // Same command and offset as the first menu entry, so the double click and the menu act alike.
    return new (std::nothrow) MenuProjectActivityTextCommand<TimeSpan>(GetActivity(), 0);
}

Scenario* TemplateProjectGraphic::StartMove(UINT, POINT, IPlanView* view, ScenarioActivated* press)
{
    return NewMoveProjectActivityScenario<TimeSpan>(view, press, this, GetActivity());
}

TemplateProjectGraphic* NewTemplateProjectGraphic(ProjectActivity<TimeSpan>* object)
{
    return new (std::nothrow) TemplateProjectGraphic(object);
}
