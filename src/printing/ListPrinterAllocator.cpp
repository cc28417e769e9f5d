/*
 * Hands out the same rectangle by reference, so the caller's changes to its top persist; a height
 * past the bottom starts a page, an exact fit does not.
 */
#include "printing/ListPrinterAllocator.h"

#include "printing/PrinterServer.h"
#include "printing/ServerRegion.h"

ListPrinterAllocator::ListPrinterAllocator(ServerRegion& region)
    : PageElementAllocator(region), rect_(region.rect)
{
}

RECT& ListPrinterAllocator::NewRegion(int height)
{
    if (rect_.bottom < rect_.top + height) {
        region_.server->NewPage();
        rect_.top = region_.rect.top;
    }
    return rect_;
}
