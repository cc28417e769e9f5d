#pragma once

#include "printing/PlanPrintPageMap.h"
#include "printing/PrintJob.h"
#include "views/drawing/ProjectPrintHeader.h"

#include <memory>

class IPlanView;

// What the graphical plan printout shows besides the plan: the sheets across and down, whether the
// bars' assignment summaries are printed, the title and the subtitle.
using PlanPrintSettings = ProjectPrintHeader;

// The plan grid of a view as a picture over pages across × pages down sheets: a title band, the
// column and row headers, grid lines and every bar, flag and constraint line, each sheet with a frame
// and a footer naming its row and column. Orientation from the print options' pgLandscape.
class NewProjectPlanPrintJob : public PrintJob
{
public:
    NewProjectPlanPrintJob(IPlanView* view, PlanPrintSettings settings)
        : view_(view), settings_(std::move(settings))
    {
    }

    DEVMODE* SetupDevMode(CPrintInfo* info) override;
    void BeginPrinting(CDC* dc, CPrintInfo* info) override;
    void PrintPage(CDC* dc, CPrintInfo* info) override;
    void EndPrinting(CDC* dc, CPrintInfo* info) override;
    // The pages keep the view's column headers.
    bool Records(const IPlanView* view) const override { return view == view_; }

    IPlanView* GetView() const { return view_; }
    const PlanPrintSettings& GetHeader() const { return settings_; }
    // The sheets of the current run; null outside one.
    const PlanPrintPageMap* GetPages() const { return pages_.get(); }

private:
    IPlanView* view_; // not owned
    std::unique_ptr<PlanPrintPageMap> pages_;
    PlanPrintSettings settings_;
};

// The height of the title band in the context's current units: the title in large bold type, the
// subtitle in the current font, and 4 mm.
int MeasureTitleBand(const PlanPrintSettings& settings, CDC* dc);
