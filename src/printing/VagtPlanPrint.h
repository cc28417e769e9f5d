#pragma once

#include "printing/PrintOutVagtRowItem.h"
#include "printing/ScheduleGrid.h"
#include "printing/TListPrinter.h"

#include <cstddef>
#include <memory>

class VagtPlanPrintGroup;

// The work schedule of one group of employees: a column group per employee, a row per day with the
// activity each duty serves, its times and hours, and the running totals.
template <class TimeT> class VagtPlanPrint : public TListPrinter<PrintOutVagtRowItem<TimeT>>
{
public:
    using RowT = PrintOutVagtRowItem<TimeT>;
    // Employees on one page: three columns fit between the margin and the right edge.
    static constexpr int EmployeesPerPage = 3;

    explicit VagtPlanPrint(VagtPlanPrintGroup& group);
    ~VagtPlanPrint() override;

    int HeaderHeight() override;
    int FooterHeight() override;
    void PrintHeader() override;
    void PrintFooter() override;
    void PrintRow(RowT* row) override;
    RowT* NextRow() override;
    int RowHeight(RowT* row) override;

private:
    VagtPlanPrintGroup& group_;
    std::size_t next_ = 0;
    std::unique_ptr<ScheduleGrid> grid_;
};

extern template class VagtPlanPrint<Time>;
