#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PrintCommand.h"

#include <string>

// A small text of the plan printout (a progress percentage) in its rectangle with its DrawText format.
class DrawTextCommand : public PrintCommand
{
public:
    DrawTextCommand(RECT rect, std::string text, UINT format)
        : rect_(rect), text_(std::move(text)), format_(format)
    {
    }
    void Draw(CDC* dc) override;

private:
    RECT rect_;
    std::string text_;
    UINT format_;
};
