#pragma once

#include "controls/GridDrawingPolicy.h"

// One column per four weeks: a sub-line per week, a separator every three columns, the range of
// week numbers and, in wide cells, one cell per week.
class MonthGridDrawingPolicy : public GridDrawingPolicy
{
public:
    void DrawBackground(IPlanGrid& grid, const DRAWITEMSTRUCT& item, int firstWeekday) override;
    void DrawHeaderCell(const DRAWITEMSTRUCT& item, const Time& date) override;
    void DrawPrintHeaderCell(const DRAWITEMSTRUCT& item, const Time& date) override;
};
