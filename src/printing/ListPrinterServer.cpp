/*
 * Walks a cursor through the printers and starts a page before each but the first; the end yields
 * null without another page.
 */
#include "printing/ListPrinterServer.h"

#include "printing/ListPrinter.h"

ListPrinterServer::ListPrinterServer(Page* medium, std::vector<ListPrinter*> printers)
    : PrinterServer(medium), printers_(std::move(printers))
{
}

Printer* ListPrinterServer::NextPrinter()
{
    ListPrinter* printer = cursor_ < printers_.size() ? printers_[cursor_++] : nullptr;
    if (printer && !first_) NewPage();
    first_ = false;
    return printer;
}
