#pragma once

#include "controls/GridDrawingPolicy.h"

// One column per day: quarter-day sub-lines, a separator before every Monday, the date over the
// weekday and the hour labels in the header.
class DayGridDrawingPolicy : public GridDrawingPolicy
{
public:
    void DrawBackground(IPlanGrid& grid, const DRAWITEMSTRUCT& item, int firstWeekday) override;
    void DrawHeaderCell(const DRAWITEMSTRUCT& item, const Time& date) override;
    void DrawPrintHeaderCell(const DRAWITEMSTRUCT& item, const Time& date) override;

private:
    static void DrawDateLines(const DRAWITEMSTRUCT& item, const Time& date);
};
