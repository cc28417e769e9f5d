#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PlanPrintPageMap.h"

#include <array>
#include <memory>

// Files a command on every sheet its bounding rectangle touches, each sheet its own copy, in page
// order: a command across two sheets is drawn whole on both, and the paper clips it.
template <class Command, class... Data>
void DistributePrintCommand(PlanPrintPageMap& pages, const RECT& bounds, const Data&... data)
{
    for (auto& [number, page] : pages)
        if (page->Touches(bounds)) page->Add(std::make_unique<Command>(data...));
}

// A line's bounds: the rectangle of its end points grown by 1 on every side.
RECT LineBounds(POINT from, POINT to);
// A polygon's bounds: the smallest rectangle holding its points, grown by 1 on every side.
RECT PointBounds(const std::array<POINT, 4>& points);
