#include "graphics/pictures/PlanActivityPicture.h"

#include "graphics/gestures/DutyModeManager.h"
#include "interaction/gestures/CreateProjectActivityScenario.h"
#include "views/planview/PlanProjectModeManager.h"

int PlanActivityPicture::GetCursorId(POINT point)
{
    return IsPenModeOn() && HitsRow(point.x, point.y) ? 299 : 0;
}

// The pen and the PERT network both draw for the current project, the one the project list chose.
Scenario* PlanActivityPicture::OnButtonDown(UINT, POINT point, IPlanView* view, ScenarioActivated* press)
{
    if (!IsPenModeOn() && !IsPertModeOn()) return nullptr;
    if (!GetRow() || !HitsRow(point.x, point.y)) return nullptr;
    return new CreateProjectActivityScenario<Time>(view, press, GetPlanProjectModeManager().PertModeProject(),
                                                   GetRow());
}
