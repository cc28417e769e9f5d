#pragma once

#include "graphics/Visitor.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "platform/win/base/WinTypes.h"

#include <vector>

// The project-activity bars of the plan's activity pane, with their rectangles in the pane.
class BarFinder : public Visitor
{
public:
    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override
    {
        const RECT& rect = bar->GetBarRect();
        if (rect.right - rect.left >= 24 && rect.bottom - rect.top >= 6) bars.push_back(rect);
        return 0;
    }
    std::vector<RECT> bars;
};
