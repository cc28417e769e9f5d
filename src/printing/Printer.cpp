/*
 * Passes requests for regions to the allocator, which must be set before NewRegion is called.
 */
#include "printing/Printer.h"

#include "printing/PageElementAllocator.h"

RECT& Printer::NewRegion(int height)
{
    return allocator_->NewRegion(height);
}
