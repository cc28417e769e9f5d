#pragma once

#include "printing/PrintCommand.h"
#include "printing/TextRun.h"

class DefaultMedia;
struct MediaPage;

// "Page n of m": n is its page's number, m the medium's page count when it is drawn, so pages added
// after it was recorded are counted.
class PrintPageNoCommand : public PrintCommand
{
public:
    PrintPageNoCommand(const MediaPage& page, const DefaultMedia& media, const TextRun& run)
        : page_(page), media_(media), run_(run)
    {
    }
    void Draw(CDC* dc) override;

private:
    const MediaPage& page_;
    const DefaultMedia& media_;
    TextRun run_;
};
