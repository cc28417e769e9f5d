#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanPicture.h"

// The picture of a leaf task row of the activity plan. With the activity pen on, the row period
// shows the pen.
class PlanActivityPicture : public PlanPicture<Task, Resource, Time>
{
public:
    using PlanPicture::PlanPicture;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanActivityPicture(this); }
    int GetCursorId(POINT point) override;
};
