/*
 * Creates the drag scenario for a press on an activity bar. CreateSelectDragScenario turns away an
 * activity that cannot move, then sends a visitor to the others; the visit method reached reads
 * TAB once and leaves a new scenario in result_.
 */
#include "interaction/bars/SelectDragScenario.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/projects/ProjectActivity.h"
#include "interaction/gestures/CanNotMoveScenario.h"
#include "interaction/project-drag/DragProjectActivityScenario.h"
#include "interaction/project-drag/DragProjectScenario.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Input.h"

namespace
{
bool TabHeld()
{
    // The high bit says that the key is down now; the other bits are masked out.
    return (GetAsyncKeyState(VK_TAB) & 0x8000) != 0;
}
} // namespace

Scenario* SelectDragScenario::DragProject(ProjectActivity<Time>& activity)
{
    return new DragProjectScenario(view_, activation_, &activity, x_, y_);
}

Scenario* SelectDragScenario::DragActivity(ProjectActivity<Time>& activity)
{
    return new DragProjectActivityScenario<Time>(view_, activation_, &activity, x_, y_);
}

int SelectDragScenario::VisitProjectActivity(ProjectActivity<Time>& activity)
{
    result_ = TabHeld() ? DragActivity(activity) : DragProject(activity);
    return 1;
}

int SelectDragScenario::VisitAbe(ProjectActivityAbe<Time>& abe)
{
    result_ = TabHeld() ? DragProject(abe) : DragActivity(abe);
    return 1;
}

Scenario* CreateSelectDragScenario(IPlanView* view, ScenarioActivated* activation,
                                   ProjectActivity<Time>* activity, int x, int y)
{
    if (!activity->CanMove()) return CreateCanNotMoveScenario(view, activation, activity);
    SelectDragScenario select(view, activation, x, y);
    activity->Accept(select);
    // The visitor ends here, but the scenario was made with new and outlives it. The result is
    // null if Accept reached neither visit method.
    return select.GetResult();
}

Scenario* CreateDragTemplateActivityScenario(IPlanView* view, ScenarioActivated* activation,
                                             ProjectActivity<TimeSpan>* activity, int x, int y)
{
    // TAB is not asked here.
    return new DragProjectActivityScenario<TimeSpan>(view, activation, activity, x, y);
}
