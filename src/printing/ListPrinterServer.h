#pragma once

#include "printing/PrinterServer.h"

#include <cstddef>
#include <vector>

class ListPrinter;

// A server that yields the list printers of its list in order, each after the first on a new page.
class ListPrinterServer : public PrinterServer
{
public:
    // The printers are not owned.
    ListPrinterServer(Page* medium, std::vector<ListPrinter*> printers);

    Printer* NextPrinter() override;

protected:
    explicit ListPrinterServer(Page* medium) : PrinterServer(medium) {}
    void AddPrinter(ListPrinter* printer) { printers_.push_back(printer); }

private:
    std::vector<ListPrinter*> printers_;
    std::size_t cursor_ = 0;
    bool first_ = true;
};
