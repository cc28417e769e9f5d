#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PlanRect.h"
#include "printing/PrintCommand.h"

// A filled and outlined rectangle of the plan printout (a flag).
class PrintRectangleCommand2 : public PrintCommand
{
public:
    PrintRectangleCommand2(RECT rect, COLORREF fill, COLORREF outline)
        : rect_(DeflatedInX(rect)), fill_(fill), outline_(outline)
    {
    }
    void Draw(CDC* dc) override;

private:
    RECT rect_;
    COLORREF fill_;
    COLORREF outline_;
};
