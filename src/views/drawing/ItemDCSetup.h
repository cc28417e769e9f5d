#pragma once

#include "views/drawing/DCSetup.h"

// The strip of one row, y in hundredths of the whole row: logical 0 lies one pixel below the row's
// top and logical 100 two pixels above its bottom, so bars keep a free pixel above and two below.
class ItemDCSetup : public DCSetup
{
public:
    // The grid is the view's and must outlive the set-up; the time origin is in minutes.
    ItemDCSetup(IPlanGrid* view, int timeOrigin, int row) : view_(view), timeOrigin_(timeOrigin), row_(row) {}

    int GetMapMode(CDC& dc) override;
    SIZE GetViewportExtent(CDC& dc) override;
    SIZE GetWindowExtent(CDC& dc) override;
    // The context's current viewport origin one pixel lower.
    POINT GetViewportOrigin(CDC& dc) override;
    POINT GetWindowOrigin(CDC& dc) override;

private:
    IPlanGrid* view_;
    int timeOrigin_;
    int row_;
};
