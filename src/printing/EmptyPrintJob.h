#pragma once

#include "printing/PrintJob.h"

// A printout whose pages are not laid out yet: it leaves the device mode alone and prints no page.
class EmptyPrintJob : public PrintJob
{
public:
    DEVMODE* SetupDevMode(CPrintInfo*) override { return nullptr; }
    void BeginPrinting(CDC*, CPrintInfo*) override {}
    void PrintPage(CDC*, CPrintInfo*) override {}
    void EndPrinting(CDC*, CPrintInfo*) override {}
};
