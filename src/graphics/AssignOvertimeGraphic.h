#pragma once

#include "core/ModelForward.h"
#include "graphics/Decorator.h"

// Wraps the bar of a plan activity while the user draws its overtime: visitors meet the
// decorator first, then the bar, and every press on the row that reaches it starts the overtime
// gesture.
class AssignOvertimeGraphic : public Decorator
{
public:
    AssignOvertimeGraphic(Graphic* bar, ProjectActivity<Time>* activity) : Decorator(bar), activity_(activity)
    {
    }

    int Accept(Visitor* visitor) override;
    // Claims every point.
    Graphic* FindAt(POINT) override { return this; }
    int GetCursorId(POINT) override { return 0; }
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* activation) override;
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_; // not owned
};
