#pragma once

#include "printing/Printer.h"

#include <memory>

class ListPrinterAllocator;

// Prints one table: a header, one row after another and a footer. A row that would reach into the
// footer's place goes to a new page, after the footer; every page of the list begins with the header,
// and a row is never split. Positions inside a header, row or footer are relative to its own
// rectangle.
class ListPrinter : public Printer
{
public:
    // With a parent the list prints into the parent's regions instead of its own.
    explicit ListPrinter(ListPrinter* parent = nullptr);
    ~ListPrinter() override;

    int Print() override;
    void CreateAllocator(ServerRegion& region) override;
    void ReleaseAllocator() override;
    RECT& NewRegion(int height) override;

    virtual int HeaderHeight() { return 0; }
    virtual int FooterHeight() { return 0; }
    virtual int RowHeightOf(void* row) = 0;
    virtual void PrintHeader() {}
    virtual void PrintFooter() {}
    virtual void PrintRowOf(void* row) = 0;
    // The next row, or null after the last.
    virtual void* NextRowOf() = 0;

protected:
    // The pagination loop; answers the footer's height.
    int PrintList();

private:
    // Prints one part in its rectangle and commits it.
    template <class Part> void PrintInside(const RECT& rect, Part part);

    ListPrinter* parent_; // not owned
    std::unique_ptr<ListPrinterAllocator> ownAllocator_;
};
