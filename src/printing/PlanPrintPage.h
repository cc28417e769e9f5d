#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PrintCommand.h"

#include <memory>
#include <vector>

// One sheet of the graphical plan printout: where its drawing area lies in the page space (0.1 mm,
// y growing upwards, the origin is its top-left corner), the footer band below it, its place in the
// grid of sheets and the commands that touch it.
class PlanPrintPage
{
public:
    PlanPrintPage(POINT origin, SIZE area, SIZE footer, int column, int row)
        : origin_(origin), area_(area), footer_(footer), column_(column), row_(row)
    {
    }

    // Whether the rectangle, either way round, overlaps the drawing area; sharing an edge is not
    // touching.
    bool Touches(RECT rect) const;
    void Add(std::unique_ptr<PrintCommand> command) { commands_.push_back(std::move(command)); }
    // Draws the sheet: its commands, the frame of the drawing area and the footer.
    void Output(CDC* dc);

    RECT GetArea() const { return RECT{origin_.x, origin_.y, origin_.x + area_.cx, origin_.y - area_.cy}; }
    int GetColumn() const { return column_; }
    int GetRow() const { return row_; }
    std::size_t GetCommandCount() const { return commands_.size(); }

private:
    POINT origin_;
    SIZE area_;
    SIZE footer_;
    int column_;
    int row_;
    std::vector<std::unique_ptr<PrintCommand>> commands_;
};
