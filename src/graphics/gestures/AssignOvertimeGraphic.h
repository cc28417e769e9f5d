#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Decorator.h"
#include "platform/mfc/CBitmap.h"

// Wraps the bar of a plan activity while the user draws its overtime: visitors meet the
// decorator first, then the bar, and every press on the row that reaches it starts the overtime
// gesture.
class AssignOvertimeGraphic : public Decorator
{
public:
    AssignOvertimeGraphic(Graphic* bar, ProjectActivity<Time>* activity);

    int Accept(Visitor* visitor) override;
    // The bar with a red and white checkerboard over it.
    void Draw(CDC& dc) override;
    // Claims every point.
    Graphic* FindAt(POINT) override { return this; }
    // So it is never taken for apart from a press, wherever on the row it falls.
    RECT GetReach() override { return RECT{}; }
    int GetCursorId(POINT) override { return 0; }
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* activation) override;
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_; // not owned
    CBitmap pattern_;
};
