#pragma once

#include "printing/PrintJob.h"

#include <memory>

class DefaultMedia;
class Page;

// A list printout: it records its whole printout on a recording medium when printing begins and
// replays one page per request, in the orientation its print option gives.
class MediaPrintJob : public PrintJob
{
public:
    MediaPrintJob();
    ~MediaPrintJob() override;

    DEVMODE* SetupDevMode(CPrintInfo* info) override;
    void BeginPrinting(CDC* dc, CPrintInfo* info) override;
    void PrintPage(CDC* dc, CPrintInfo* info) override;
    void EndPrinting(CDC* dc, CPrintInfo* info) override;

    // The pages recorded, while printing.
    const DefaultMedia* GetMedia() const { return medium_.get(); }

protected:
    virtual bool IsLandscape() const = 0;
    virtual void Layout(Page* medium) = 0;

private:
    std::unique_ptr<DefaultMedia> medium_;
};
