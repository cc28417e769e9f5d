#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PlanRect.h"
#include "printing/PrintCommand.h"

// A filled bar of the plan printout, without an outline.
class PrintRectangleCommand : public PrintCommand
{
public:
    PrintRectangleCommand(RECT rect, COLORREF fill) : rect_(DeflatedInX(rect)), fill_(fill) {}
    void Draw(CDC* dc) override;
    const RECT& GetRect() const { return rect_; }

private:
    RECT rect_;
    COLORREF fill_;
};
