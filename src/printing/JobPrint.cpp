/*
 * Gathers an activity's assignments into one row per employee and prints them as a table below a
 * block of job data. The constructor does all the gathering and sorting, so the rows are settled
 * before printing starts. PrintHeader measures the columns that PrintRow and PrintFooter draw
 * with, so it has to run before them. NextRow hands out each row once through a cursor that is not
 * rewound, so a second run needs a new object.
 */
#include "printing/JobPrint.h"

#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/Time.h"
#include "printing/PageManipulators.h"
#include "printing/ScheduleGrid.h"
#include "views/rows/DutyRowOf.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
Time DateOf(const Time& t)
{
    Time day;
    return day.SetToDateOf(t);
}
} // namespace

JobPrint::JobPrint(const ProjectActivity<Time>* activity) : activity_(activity)
{
    for (const auto& [start, item] : activity->PlanItemsRef())
        for (const auto* requirement : item->GetRequirements())
            for (const auto& [from, piece] : requirement->GetAssignments()) {
                const Resource* employee = DutyRowOf(*piece);
                // A piece without an employee is left out altogether, so its hours appear in no
                // row.
                if (!employee) continue;
                // Rows are matched by the employee object, not by name, so two people with the
                // same name keep separate rows.
                auto it = std::find_if(rows_.begin(), rows_.end(),
                                       [employee](const auto& row) { return row->employee == employee; });
                if (it == rows_.end()) {
                    rows_.push_back(std::make_unique<ResourceAssignmentPrintout>(employee));
                    // push_back may have moved the vector's storage, so the iterator is taken
                    // again.
                    it = rows_.end() - 1;
                }
                ResourceAssignmentPrintout& row = **it;
                // The dates span all the employee's pieces while the hours add up only the pieces:
                // 8 hours on the 3rd and 8 on the 9th give 3rd to 9th with 16 hours.
                row.firstDay = std::min(row.firstDay, DateOf(piece->From()));
                row.lastDay = std::max(row.lastDay, DateOf(piece->To()));
                row.hours += Time::Difference(piece->To(), piece->From());
            }
    // strcmp orders by byte value, so a capital Z comes before a small a.
    std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) {
        return std::strcmp(a->employee->GetName(), b->employee->GetName()) < 0;
    });
}

JobPrint::~JobPrint() = default;

int JobPrint::HeaderHeight()
{
    // Must agree with PrintHeader, whose closing rule lies at 15 line heights.
    return 15 * GetLayout().lineHeight;
}

int JobPrint::FooterHeight()
{
    return 2 * GetLayout().lineHeight;
}

int JobPrint::RowHeight(ResourceAssignmentPrintout*)
{
    // Multiplying first keeps the half line: a line height of 15 gives 45 / 2 = 22, not 15.
    return GetLayout().lineHeight * 3 / 2;
}

void JobPrint::MeasureColumns()
{
    // The columns are placed from the right edge inwards, and the name gets what is left. With a
    // width of 1000, a line height of 16 (g_ is 4), dates 80 wide and hours 60 wide, time starts
    // at 932, to at 844 and from at 756.
    const int dateWidth = columns_.date = WidestDate(*this);
    const int hourWidth = static_cast<int>(TextExtent("00:00").cx);
    g_ = GetLayout().lineHeight / 4;
    columns_.right = static_cast<int>(GetRegion().right - GetRegion().left);
    columns_.time = columns_.right - hourWidth - 2 * g_;
    columns_.to = columns_.time - dateWidth - 2 * g_;
    columns_.from = columns_.to - dateWidth - 2 * g_;
}

void JobPrint::PrintHeader()
{
    MeasureColumns();
    const int lh = GetLayout().lineHeight;
    const int r = columns_.right;
    // The labels are bold: measured so, they do not run into what follows them.
    const auto width = [this](const char* text) { return static_cast<int>(TextExtent(text, true).cx); };
    // The widest label plus a fifth is the common left edge of the values.
    const int l = static_cast<int>(1.2 * width("Project activity: "));
    // The wider of the two labels sets the offset, so the duration and the man-days line up.
    const int m = std::max(width("Man-days: "), width("Duration: "));
    const int f = width("From ");
    const int t = width(" To ");
    const int dateWidth = columns_.date;
    // Returning the printer lets each output chain start at its own position.
    const auto at = [this](int x, int y) -> JobPrint& {
        MoveTo(x, y);
        return *this;
    };

    at(0, 0) << boxWidth(r) << lineHeight(lh * 3 / 2) << align(1) << bold << "Job description";
    at(0, 2 * lh) << penWidth(6) << lineTo(r, 2 * lh);
    at(0, 3 * lh) << bold << "Project: ";
    at(l, 3 * lh) << PlainText{activity_->GetProject()->GetDisplayName().Chars()};
    at(0, 3 * lh) << boxWidth(r) << align(2) << ShortDateText(Time::Now());
    at(0, lh * 9 / 2) << bold << "Project activity: ";
    at(l, lh * 9 / 2) << PlainText{activity_->Title()};
    at(l, 6 * lh) << bold << "From ";
    // The end date's position allows for the widest date, so it does not shift with the length of
    // the start date.
    at(l + f, 6 * lh) << ShortDateText(activity_->Start());
    at(l + f + dateWidth, 6 * lh) << bold << " To ";
    at(l + f + t + dateWidth, 6 * lh) << ShortDateText(activity_->End());
    at(l, 7 * lh) << bold << "Duration: ";
    at(l + m, 7 * lh) << activity_->GetDays() << " working days.";
    at(l, 8 * lh) << bold << "Man-days: ";
    at(l + m, 8 * lh) << activity_->GetRequirementDays();
    at(0, lh * 19 / 2) << bold << "Site: ";
    at(l, lh * 19 / 2) << PlainText{activity_->SiteText()};
    at(0, 12 * lh) << bold << "Resource assignments:";
    at(0, 14 * lh - g_) << boxWidth(columns_.from) << bold << "Person";
    at(columns_.from, 14 * lh - g_) << align(2) << boxWidth(columns_.to - columns_.from) << bold << "From";
    at(columns_.to, 14 * lh - g_) << align(2) << boxWidth(columns_.time - columns_.to) << bold << "To";
    at(columns_.time, 14 * lh - g_) << align(2) << boxWidth(r - columns_.time) << bold << "Time";
    at(0, 15 * lh) << penWidth(6) << lineTo(r, 15 * lh);
}

void JobPrint::PrintRow(ResourceAssignmentPrintout* row)
{
    const int r = columns_.right;
    // The quarter line g_ sets the text below the top of the row; the rule at the row's full
    // height closes it off.
    MoveTo(0, g_);
    *this << boxWidth(columns_.from) << PlainText{row->employee->GetName()};
    MoveTo(columns_.from, g_);
    *this << boxWidth(columns_.to - columns_.from) << align(2) << ShortDateText(row->firstDay);
    MoveTo(columns_.to, g_);
    *this << boxWidth(columns_.time - columns_.to) << align(2) << ShortDateText(row->lastDay);
    MoveTo(columns_.time, g_);
    *this << boxWidth(r - columns_.time) << align(2) << HoursText(row->hours);
    const int height = RowHeight(row);
    MoveTo(0, height);
    *this << lineTo(r, height);
}

void JobPrint::PrintFooter()
{
    MoveTo(0, 0);
    *this << penWidth(6) << lineTo(columns_.right, 0);
}

ResourceAssignmentPrintout* JobPrint::NextRow()
{
    // A null pointer marks the end of the rows, and at once if the activity has no assigned
    // employees.
    return next_ < rows_.size() ? rows_[next_++].get() : nullptr;
}
