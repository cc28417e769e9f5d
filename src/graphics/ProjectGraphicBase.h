#pragma once

#include "graphics/RectangleGraphic.h"

// The base of the project-activity bars: the bar's device rectangle from its last drawing, and
// whether the bar offers a drag zone.
class ProjectGraphicBase : public RectangleGraphic
{
public:
    virtual int CanDrag() { return 1; }

    const RECT& GetBarRect() const { return barRect_; }
    void SetBarRect(const RECT& rect) { barRect_ = rect; }

private:
    RECT barRect_{};
};
