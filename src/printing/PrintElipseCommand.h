#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PlanRect.h"
#include "printing/PrintCommand.h"

// A filled and outlined ellipse of the plan printout (the fixed flag's knob).
class PrintElipseCommand : public PrintCommand
{
public:
    PrintElipseCommand(RECT rect, COLORREF fill, COLORREF outline)
        : rect_(DeflatedInX(rect)), fill_(fill), outline_(outline)
    {
    }
    void Draw(CDC* dc) override;

private:
    RECT rect_;
    COLORREF fill_;
    COLORREF outline_;
};
