#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/pictures/PlanPicture.h"

// The picture of a leaf task row of the activity plan. With the activity pen on, the row period
// shows the pen.
class PlanActivityPicture : public PlanPicture<Task, Resource, Time>
{
public:
    using PlanPicture::PlanPicture;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanActivityPicture(this); }
    // With the pen or in PERT mode a press on an empty part of the row draws a new activity of the
    // current project.
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;
    int GetCursorId(POINT point) override;
};
