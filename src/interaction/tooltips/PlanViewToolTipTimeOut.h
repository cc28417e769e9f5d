#pragma once

#include "controls/ToolTipTimeOut.h"

class IPlanView;

// Ends a plan view's cursor tooltip once the cursor leaves the view's window or rests on no row:
// the column header, the row header area outside the rows, the empty area below the last row.
class PlanViewToolTipTimeOut : public ToolTipTimeOut
{
public:
    explicit PlanViewToolTipTimeOut(IPlanView* view) : view_(view) {}

    int TimeOut(HWND window, int x, int y) override;

private:
    IPlanView* view_; // not owned
};
