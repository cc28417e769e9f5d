#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PrintCommand.h"

#include <string>

// The title band of the plan printout: the title large and bold, centred at the top, the subtitle
// centred below it.
class PrintTitleCommand : public PrintCommand
{
public:
    PrintTitleCommand(RECT rect, std::string title, std::string subtitle)
        : rect_(rect), title_(std::move(title)), subtitle_(std::move(subtitle))
    {
    }
    void Draw(CDC* dc) override;

private:
    RECT rect_;
    std::string title_;
    std::string subtitle_;
};
