#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PrintCommand.h"

// A rounded rectangle of a list printout, filled with the context's current brush.
class PrintRoundRectCommand : public PrintCommand
{
public:
    PrintRoundRectCommand(RECT rect, SIZE corner, int penWidth, COLORREF colour)
        : rect_(rect), corner_(corner), penWidth_(penWidth), colour_(colour)
    {
    }
    void Draw(CDC* dc) override;

private:
    RECT rect_;
    SIZE corner_;
    int penWidth_;
    COLORREF colour_;
};
