/*
 * Runs the printers one after another over one shared region. It is set to the page rectangle
 * before the first printer and again on each new page, not between printers.
 */
#include "printing/PrinterServer.h"

#include "printing/Page.h"
#include "printing/Printer.h"

PrinterServer::PrinterServer(Page* medium)
{
    region_.server = this;
    region_.medium = medium;
}

void PrinterServer::PrintAll()
{
    region_.rect = region_.medium->GetPageRect();
    while (Printer* printer = NextPrinter()) {
        printer->CreateAllocator(region_);
        printer->AttachMedia(region_.medium);
        printer->Print();
        printer->ReleaseAllocator();
    }
}

void PrinterServer::NewPage()
{
    region_.medium->NewPage();
    region_.rect = region_.medium->GetPageRect();
}
