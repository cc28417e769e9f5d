#pragma once

#include "printing/PageElementAllocator.h"

// The regions of one list printer: one rectangle that the printer advances down the page. A page
// break moves only its top, to the top of the new page.
class ListPrinterAllocator : public PageElementAllocator
{
public:
    explicit ListPrinterAllocator(ServerRegion& region);

    RECT& NewRegion(int height) override;

private:
    RECT rect_;
};
