#pragma once

#include "platform/win/base/WinTypes.h"
#include "printing/PrintCommand.h"

#include <string>

// A row header of the plan printout: grey, the long text at its top and the short one below where
// the row is high enough for them.
class PrintRowHeaderCommand : public PrintCommand
{
public:
    PrintRowHeaderCommand(RECT rect, std::string shortText, std::string longText)
        : rect_(rect), short_(std::move(shortText)), long_(std::move(longText))
    {
    }
    void Draw(CDC* dc) override;

private:
    RECT rect_;
    std::string short_;
    std::string long_;
};
