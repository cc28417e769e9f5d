/*
 * Paginates a table over one region rectangle whose top moves down past the printed parts. A
 * printer without a parent makes and drops its own allocator; a child makes none and takes its
 * parent's regions, so both advance down the same page.
 */
#include "printing/ListPrinter.h"

#include "printing/ListPrinterAllocator.h"
#include "printing/PageManipulators.h"

ListPrinter::ListPrinter(ListPrinter* parent) : parent_(parent) {}

ListPrinter::~ListPrinter() = default;

int ListPrinter::Print()
{
    return PrintList();
}

void ListPrinter::CreateAllocator(ServerRegion& region)
{
    if (parent_) return;
    ownAllocator_ = std::make_unique<ListPrinterAllocator>(region);
    allocator_ = ownAllocator_.get();
}

void ListPrinter::ReleaseAllocator()
{
    if (parent_) return;
    allocator_ = nullptr;
    ownAllocator_.reset();
}

RECT& ListPrinter::NewRegion(int height)
{
    return parent_ ? parent_->NewRegion(height) : Printer::NewRegion(height);
}

template <class Part> void ListPrinter::PrintInside(const RECT& rect, Part part)
{
    SetRegion(rect);
    part();
    *this << commit;
}

int ListPrinter::PrintList()
{
    const int header = HeaderHeight();
    const int footer = FooterHeight();
    RECT& region = NewRegion(header);
    const auto part = [&region](int height) {
        return RECT{region.left, region.top, region.right, region.top + height};
    };
    PrintInside(part(header), [this] { PrintHeader(); });
    int step = header;
    for (;;) {
        // Moves past the header on the first pass and past the previous row afterwards.
        region.top += step;
        void* row = NextRowOf();
        if (!row) break;
        const int height = RowHeightOf(row);
        if (region.bottom - footer < region.top + height) {
            PrintInside(part(footer), [this] { PrintFooter(); });
            // Counting the footer makes the next request overrun the rectangle, so
            // ListPrinterAllocator breaks the page: with bottom 1000, footer 50, row 100 and top
            // 880, 930 + 100 already exceeds 1000.
            region.top += footer;
            NewRegion(header + height);
            PrintInside(part(header), [this] { PrintHeader(); });
            region.top += header;
        }
        PrintInside(part(height), [this, row] { PrintRowOf(row); });
        step = height;
    }
    PrintInside(part(footer), [this] { PrintFooter(); });
    region.top += footer;
    return footer;
}
