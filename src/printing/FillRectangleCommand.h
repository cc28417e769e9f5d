#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PlanRect.h"
#include "printing/PrintCommand.h"

// A bar filled with a pattern (an activity shown inside another project). The bitmap belongs to the
// graphic and outlives the printout.
class FillRectangleCommand : public PrintCommand
{
public:
    FillRectangleCommand(RECT rect, HBITMAP pattern) : rect_(DeflatedInX(rect)), pattern_(pattern) {}
    void Draw(CDC* dc) override;

private:
    RECT rect_;
    HBITMAP pattern_;
};
