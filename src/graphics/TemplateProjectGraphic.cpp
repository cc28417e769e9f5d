/*
 * Supplies what a user can do with a project activity's bar in a template: the context menu, the
 * default command and the drag. All three work on the activity from GetActivity().
 */
#include "graphics/TemplateProjectGraphic.h"

#include "controls/PopupMenuClient.h"
#include "core/ProjectActivity.h"
#include "graphics/MenuCreateDecisionPointCommand.h"
#include "graphics/MenuDeleteProjectActivityCommand.h"
#include "graphics/MenuProjectActivityRequirementCommand.h"
#include "graphics/MenuProjectActivityTextCommand.h"
#include "graphics/MenuSplitProjectActivityCommand.h"
#include "graphics/MenuTemplateMaterialCommand.h"
#include "graphics/MenuToggleShowDecisionPointsCommand.h"
#include "graphics/ObjectExtensionKinds.h"
#include "interaction/MoveProjectActivityScenario.h"

#include <new>

void TemplateProjectGraphic::AddMenuEntries(PopupMenuClient& client)
{
    ProjectActivity<TimeSpan>* activity = GetActivity();
    client.Add(new MenuProjectActivityTextCommand<TimeSpan>(activity, 0));
    client.Add(new MenuToggleShowDecisionPointsCommand<TimeSpan>(this, 1));
    client.Add(new MenuCreateDecisionPointCommand<TimeSpan>(this, 2));
    // An activity of a single day has nothing to split. The later numbers do not move up, so its
    // entries are numbered 0, 1, 2, 4 and 5.
    if (activity->GetDayRange().Days() > 1)
        client.Add(new MenuSplitProjectActivityCommand<TimeSpan>(activity, 3));
    client.Add(new MenuDeleteProjectActivityCommand<TimeSpan>(activity, 4));
    client.Add(new MenuProjectActivityRequirementCommand<TimeSpan>(activity, 5));
    // The answer is both the test and the kind handed to the command; zero leaves out the
    // separator too.
    if (const int kind = IsObjectExtensionLoaded(TemplateMaterialExtensionKind)) {
        client.AddSeparator(3006);
        client.Add(new MenuTemplateMaterialCommand(kind, activity, 7));
    }
}

// The same text command that opens the menu; null when memory runs out, unlike the throwing
// allocations above.
PopupMenuCommand* TemplateProjectGraphic::CreateDefaultMenuCommand()
{
    return new (std::nothrow) MenuProjectActivityTextCommand<TimeSpan>(GetActivity(), 0);
}

Scenario* TemplateProjectGraphic::StartMove(UINT, POINT, IPlanView* view, ScenarioActivated* press)
{
    return NewMoveProjectActivityScenario<TimeSpan>(view, press, this, GetActivity());
}

// The caller must expect null when memory runs out.
TemplateProjectGraphic* NewTemplateProjectGraphic(ProjectActivity<TimeSpan>* object)
{
    return new (std::nothrow) TemplateProjectGraphic(object);
}
