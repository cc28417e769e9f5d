#pragma once

#include "printing/ListPrinter.h"

// A list printer over rows of one type.
template <class Row> class TListPrinter : public ListPrinter
{
public:
    using ListPrinter::ListPrinter;

    int RowHeightOf(void* row) final { return RowHeight(static_cast<Row*>(row)); }
    void PrintRowOf(void* row) final { PrintRow(static_cast<Row*>(row)); }
    void* NextRowOf() final { return NextRow(); }

    virtual void PrintRow(Row* row) = 0;
    // Null after the last row.
    virtual Row* NextRow() = 0;
    virtual int RowHeight(Row* row) = 0;
};
