#pragma once

#include "printing/PrintOutActivityRowItem.h"
#include "printing/ScheduleGrid.h"
#include "printing/TListPrinter.h"

#include <cstddef>
#include <memory>

class PrintOutActivity;

// The activity schedule of one activity: its title, a column group per requirement, a row per
// placed day with who works it, when and how long, and the running totals.
class ActivityPlanPrint : public TListPrinter<PrintOutActivityRowItem>
{
public:
    // Groups on one page.
    static constexpr int GroupsPerPage = 4;

    explicit ActivityPlanPrint(PrintOutActivity& rows);
    ~ActivityPlanPrint() override;

    int HeaderHeight() override;
    int FooterHeight() override;
    void PrintHeader() override;
    void PrintFooter() override;
    void PrintRow(PrintOutActivityRowItem* row) override;
    PrintOutActivityRowItem* NextRow() override;
    int RowHeight(PrintOutActivityRowItem* row) override;

private:
    // Every time and hours text of the activity's rows and totals.
    ScheduleGrid::CellTexts ColumnTexts();

    PrintOutActivity& rows_;
    std::size_t next_ = 0;
    // Measured when the header is printed.
    std::unique_ptr<ScheduleGrid> grid_;
};
