#include "graphics/PlanActivityPicture.h"

#include "graphics/DutyModeManager.h"

int PlanActivityPicture::GetCursorId(POINT point)
{
    return IsPenModeOn() && HitsRow(point.x, point.y) ? 299 : 0;
}
