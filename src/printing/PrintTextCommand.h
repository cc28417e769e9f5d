#pragma once

#include "printing/PrintCommand.h"
#include "printing/TextRun.h"

#include <string>

// A text of a list printout in its box.
class PrintTextCommand : public PrintCommand
{
public:
    PrintTextCommand(std::string text, const TextRun& run) : text_(std::move(text)), run_(run) {}
    void Draw(CDC* dc) override { run_.Draw(dc, text_); }

private:
    std::string text_;
    TextRun run_;
};
