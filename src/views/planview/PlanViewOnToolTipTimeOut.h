#pragma once

#include "interaction/tooltips/OnToolTipTimeOut.h"

class PlanViewPicture;

// The hover tooltip of a plan view: the text of the graphic under the resting cursor, 12 pixels
// right of and above it unless the graphic places it elsewhere.
class PlanViewOnToolTipTimeOut : public OnToolTipTimeOut
{
public:
    explicit PlanViewOnToolTipTimeOut(PlanViewPicture* picture) : picture_(picture) {}
    PlanViewPicture* GetPicture() const { return picture_; }

    int FindToolTip(POINT* point) override;

private:
    PlanViewPicture* picture_; // not owned
};
