#pragma once

#include "controls/GridDrawingPolicy.h"

// One column per week: a sub-line per day, a separator every four columns, the week number and, in
// large cells, the seven days below it.
class WeekGridDrawingPolicy : public GridDrawingPolicy
{
public:
    void DrawBackground(IPlanGrid& grid, const DRAWITEMSTRUCT& item, int firstWeekday) override;
    void DrawHeaderCell(const DRAWITEMSTRUCT& item, const Time& date) override;
    void DrawPrintHeaderCell(const DRAWITEMSTRUCT& item, const Time& date) override;

private:
    // The week number, or the day of the month where the number does not fit.
    static void WeekText(HDC dc, const RECT& cell, const Time& date, char* buffer, int size);
};
