#pragma once

#include "views/drawing/DCSetup.h"

// The whole visible cell area in client coordinates: the cell area's top-left pixel is the first
// visible column's start and the first visible row line.
class GridDCSetup : public DCSetup
{
public:
    // The grid is the view's and must outlive the set-up; the time origin is in minutes.
    GridDCSetup(IPlanGrid* view, int timeOrigin) : view_(view), timeOrigin_(timeOrigin) {}

    int GetMapMode(CDC& dc) override;
    SIZE GetViewportExtent(CDC& dc) override;
    SIZE GetWindowExtent(CDC& dc) override;
    POINT GetViewportOrigin(CDC& dc) override;
    POINT GetWindowOrigin(CDC& dc) override;

protected:
    IPlanGrid& View() const { return *view_; }

private:
    IPlanGrid* view_;
    int timeOrigin_;
};
