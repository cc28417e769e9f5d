#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

class Graphic;

// Gives the bar of a plan activity, plain or Abe, the graphic through which the split point is
// picked.
class AddSplitPlanProjectActivityGraphic : public Visitor
{
public:
    AddSplitPlanProjectActivityGraphic(Graphic* rowPicture, ProjectActivity<Time>* activity)
        : rowPicture_(rowPicture), activity_(activity)
    {
    }

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar) override;

    // The row picture the walk runs over.
    Graphic* GetRowPicture() const { return rowPicture_; }

private:
    Graphic* rowPicture_;             // not owned
    ProjectActivity<Time>* activity_; // not owned
};
