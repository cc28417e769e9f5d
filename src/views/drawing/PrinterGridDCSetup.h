#pragma once

#include "views/drawing/DCSetup.h"

// The cell area on a printed page: the scroll position does not count, a printed strip starts at
// the first column and the first row line.
class PrinterGridDCSetup : public DCSetup
{
public:
    // The grid is the view's and must outlive the set-up; the time origin is in minutes.
    PrinterGridDCSetup(IPlanGrid* view, int timeOrigin) : view_(view), timeOrigin_(timeOrigin) {}

    int GetMapMode(CDC& dc) override;
    SIZE GetViewportExtent(CDC& dc) override;
    SIZE GetWindowExtent(CDC& dc) override;
    POINT GetViewportOrigin(CDC& dc) override;
    POINT GetWindowOrigin(CDC& dc) override;

private:
    IPlanGrid* view_;
    int timeOrigin_;
};
