/*
 * Answers the pointer over a task row: pen mode selects the cursor, and pert mode lets a press
 * start creating a project activity. Both need the point to hit the row.
 */
#include "graphics/PlanActivityPicture.h"

#include "graphics/DutyModeManager.h"
#include "interaction/CreateProjectActivityScenario.h"
#include "views/PlanProjectModeManager.h"

int PlanActivityPicture::GetCursorId(POINT point)
{
    return IsPenModeOn() && HitsRow(point.x, point.y) ? 299 : 0;
}

Scenario* PlanActivityPicture::OnButtonDown(UINT, POINT point, IPlanView* view, ScenarioActivated* press)
{
    // The scenario is built on the row, so a picture without one starts nothing.
    if (!IsPertModeOn() || !GetRow() || !HitsRow(point.x, point.y)) return nullptr;
    return new CreateProjectActivityScenario<Time>(view, press, GetPlanProjectModeManager().PertModeProject(),
                                                   GetRow());
}
