#pragma once

#include "core/framework/ModelForward.h"
#include "core/projects/ProjectActivityVisitor.h"
#include "platform/win/base/Geometry.h"

class CDC;

// Works out a split marker's triangle for the kind of activity on the drawing context: at the
// activity's middle day on the top edge of the bar band, six pixels high, pointing down for an
// ordinary activity and up for an Abe. Fills the box in device units and the points in logical ones.
template <class TimeT> class SetupSplitActivityCursor : public ProjectActivityVisitor<TimeT>
{
public:
    SetupSplitActivityCursor(CDC& dc, RECT& bounds, POINT* points) : dc_(dc), bounds_(bounds), points_(points)
    {
    }

    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override;
    int VisitAbe(ProjectActivityAbe<TimeT>& abe) override;

private:
    // The apex in device units; up is -1 for a triangle above the point, 1 below it.
    void Make(ProjectActivity<TimeT>& activity, int up);

    CDC& dc_;
    RECT& bounds_;
    POINT* points_;
};

extern template class SetupSplitActivityCursor<Time>;
extern template class SetupSplitActivityCursor<TimeSpan>;
