#pragma once

#include "core/framework/ModelForward.h"
#include "printing/ResourceAssignmentPrintout.h"
#include "printing/TListPrinter.h"

#include <cstddef>
#include <memory>
#include <vector>

// The job description of one activity: the project, the activity, its dates, duration, man-days and
// site, and a row per employee assigned to it with the first and last day and the hours.
class JobPrint : public TListPrinter<ResourceAssignmentPrintout>
{
public:
    explicit JobPrint(const ProjectActivity<Time>* activity);
    ~JobPrint() override;

    int HeaderHeight() override;
    int FooterHeight() override;
    void PrintHeader() override;
    void PrintFooter() override;
    void PrintRow(ResourceAssignmentPrintout* row) override;
    ResourceAssignmentPrintout* NextRow() override;
    int RowHeight(ResourceAssignmentPrintout* row) override;

    const std::vector<std::unique_ptr<ResourceAssignmentPrintout>>& GetRows() const { return rows_; }

private:
    // The table's columns, measured when the header is printed.
    struct Columns {
        int right = 0;
        int time = 0;
        int to = 0;
        int from = 0;
        int date = 0; // the widest short date
    };
    void MeasureColumns();

    const ProjectActivity<Time>* activity_; // not owned
    // By the employee's name, then in the order met.
    std::vector<std::unique_ptr<ResourceAssignmentPrintout>> rows_;
    std::size_t next_ = 0;
    Columns columns_;
    int g_ = 0;
};
