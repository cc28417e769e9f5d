#pragma once

#include "printing/ServerRegion.h"

class Page;
class Printer;

// Hands out a sequence of printers over one medium and owns the page region they share.
class PrinterServer
{
public:
    explicit PrinterServer(Page* medium);
    PrinterServer(const PrinterServer&) = delete;
    PrinterServer& operator=(const PrinterServer&) = delete;
    virtual ~PrinterServer() = default;

    // The next printer, or null after the last.
    virtual Printer* NextPrinter() = 0;
    // Prints every printer the server yields, from the top of the current page.
    void PrintAll();
    // Starts a new page of the medium; the region becomes the whole new page.
    void NewPage();

protected:
    Page* GetMedia() const { return region_.medium; }

private:
    ServerRegion region_;
};
