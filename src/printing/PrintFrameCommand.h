#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PrintCommand.h"

// An outline of a list printout. Its right edge stands ten pen widths left of the recorded right, where
// the list printer's boxes expect it.
class PrintFrameCommand : public PrintCommand
{
public:
    PrintFrameCommand(RECT rect, int penWidth, COLORREF colour)
        : rect_(rect), penWidth_(penWidth), colour_(colour)
    {
    }
    void Draw(CDC* dc) override;

private:
    RECT rect_;
    int penWidth_;
    COLORREF colour_;
};
