#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PrintCommand.h"

#include <array>

// A triangle of the plan printout (constraint flags, the last-activity mark): four points, the last
// repeating the first.
class PrintTriangleCommand : public PrintCommand
{
public:
    PrintTriangleCommand(const std::array<POINT, 4>& points, COLORREF outline, COLORREF fill)
        : points_(points), outline_(outline), fill_(fill)
    {
    }
    void Draw(CDC* dc) override;
    const std::array<POINT, 4>& GetPoints() const { return points_; }

private:
    std::array<POINT, 4> points_;
    COLORREF outline_;
    COLORREF fill_;
};
