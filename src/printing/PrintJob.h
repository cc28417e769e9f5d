#pragma once

#include "platform/win/Printing.h"

class CDC;
class CPrintInfo;

// One run of printing or print preview of one printout, driven by the activity plan view.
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
};
