#pragma once

#include "core/ModelForward.h"
#include "graphics/Decorator.h"

// Wraps the bar of a plan activity while the user draws its overtime: visitors meet the
// decorator first, then the bar.
class AssignOvertimeGraphic : public Decorator
{
public:
    AssignOvertimeGraphic(Graphic* bar, ProjectActivity<Time>* activity) : Decorator(bar), activity_(activity)
    {
    }

    int Accept(Visitor* visitor) override;
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_; // not owned
};
