#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PlanRect.h"
#include "printing/PrintCommand.h"

#include <string>

// The title of a bar: standing on the bar in a band of the bar's height, cut with an ellipsis at the
// bar's width.
class NewPrintTextCommand : public PrintCommand
{
public:
    NewPrintTextCommand(RECT rect, std::string text) : rect_(DeflatedInX(rect)), text_(std::move(text)) {}
    void Draw(CDC* dc) override;

private:
    RECT rect_;
    std::string text_;
};
