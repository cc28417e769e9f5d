#pragma once

#include "platform/win/gdi/Printing.h"

class CDC;
class CPrintInfo;
class IPlanView;

// One run of printing or print preview of one printout, driven by the activity plan view: the whole
// printout is recorded in BeginPrinting, then pages are replayed as the framework asks for them, in
// any order and as often as preview repaints.
class PrintJob
{
public:
    PrintJob() = default;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    virtual ~PrintJob() = default;

    // Sets the orientation of the run's device mode and answers it.
    virtual DEVMODE* SetupDevMode(CPrintInfo* info) = 0;
    virtual void BeginPrinting(CDC* dc, CPrintInfo* info) = 0;
    virtual void PrintPage(CDC* dc, CPrintInfo* info) = 0;
    virtual void EndPrinting(CDC* dc, CPrintInfo* info) = 0;
    // Whether the recorded printout keeps parts of the view (its column headers), so that its
    // run must end before the view lets them go.
    virtual bool Records(const IPlanView*) const { return false; }

protected:
    // The print dialog's device mode with its orientation replaced by the job's setting, whatever the
    // user picked; no other field changes.
    static DEVMODE* SetOrientation(CPrintInfo* info, bool landscape);
    // Puts the device mode's orientation into effect on the run's context.
    static void ResetToDevMode(CDC* dc, CPrintInfo* info);
};
