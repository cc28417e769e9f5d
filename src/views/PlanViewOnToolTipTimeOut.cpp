#include "views/PlanViewOnToolTipTimeOut.h"

// Until the graphics give tooltip texts there is nothing to show at any point.
int PlanViewOnToolTipTimeOut::FindToolTip(POINT*)
{
    offset_ = POINT{12, -12};
    return 0;
}
