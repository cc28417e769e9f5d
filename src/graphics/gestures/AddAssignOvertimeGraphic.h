#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

class Graphic;

// Wraps the plain bar of the activity in the graphic through which the user draws its overtime;
// the selection ends first, since the bar it may hold changes.
class AddAssignOvertimeGraphic : public Visitor
{
public:
    AddAssignOvertimeGraphic(Graphic* rowPicture, ProjectActivity<Time>* activity)
        : rowPicture_(rowPicture), activity_(activity)
    {
    }

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;

    // The row picture the walk runs over.
    Graphic* GetRowPicture() const { return rowPicture_; }

private:
    Graphic* rowPicture_;             // not owned
    ProjectActivity<Time>* activity_; // not owned
};
