#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PrintCommand.h"

// A straight line: of a list printout with its pen width, or a grid line of the plan printout, which is
// one device pixel wide (pen width 0).
class PrintLineCommand : public PrintCommand
{
public:
    PrintLineCommand(POINT from, POINT to, int penWidth, COLORREF colour)
        : from_(from), to_(to), penWidth_(penWidth), colour_(colour)
    {
    }
    PrintLineCommand(POINT from, POINT to, COLORREF colour) : PrintLineCommand(from, to, 0, colour) {}
    void Draw(CDC* dc) override;

private:
    POINT from_;
    POINT to_;
    int penWidth_;
    COLORREF colour_;
};
