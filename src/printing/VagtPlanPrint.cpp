/*
 * Prints one group of employees as a day-by-day table drawn through a ScheduleGrid. PrintHeader
 * creates the grid that PrintRow and PrintFooter draw with, so it has to run before them. PrintRow
 * puts each duty's activity and times into its employee's column group and adds the hours to the
 * record kept in the group, from which PrintFooter takes its totals. NextRow hands out the rows
 * the group holds, so the group must be prepared before printing starts.
 */
#include "printing/VagtPlanPrint.h"

#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "printing/PageManipulators.h"
#include "printing/VagtPlanPrintGroup.h"

#include <string>
#include <vector>

namespace
{
using Duty = PlanItem<Resource, Task, Time>;

// The activity of the last piece of the duty's first requirement that is linked to one, or null.
const ProjectActivity<Time>* ServedActivity(const Duty& duty)
{
    const auto* requirement = duty.GetRequirements().Front();
    if (!requirement) return nullptr;
    const ProjectActivity<Time>* activity = nullptr;
    // A later find overwrites an earlier one, while a piece with no partner or no activity leaves
    // it in place: pieces leading to A, B and nothing answer B.
    for (const auto& [start, piece] : requirement->GetAssignments())
        if (const auto* bar = piece->GetPartner())
            if (const auto* served = bar->GetRequirement()->GetPlanItem()->GetProjectActivity())
                activity = served;
    return activity;
}

// "Project:Activity", or the work team's title where the activity has none.
std::string ActivityText(const ProjectActivity<Time>& activity)
{
    std::string text = activity.GetProject()->GetDisplayName().Chars();
    text += ":";
    if (activity.Title()[0] != '\0')
        text += activity.Title();
    else if (!activity.PlanItemsRef().empty())
        if (const Task* task = activity.PlanItemsRef().begin()->second->GetTask())
            text += task->GetTypeTitle();
    char cut[256] = "";
    CopyCutToFit(text.c_str(), cut, sizeof cut);
    return cut;
}
} // namespace

template <class TimeT> VagtPlanPrint<TimeT>::VagtPlanPrint(VagtPlanPrintGroup& group) : group_(group) {}

template <class TimeT> VagtPlanPrint<TimeT>::~VagtPlanPrint() = default;

template <class TimeT> int VagtPlanPrint<TimeT>::HeaderHeight()
{
    return ScheduleGrid::HeaderLines * this->GetLayout().lineHeight;
}

template <class TimeT> int VagtPlanPrint<TimeT>::FooterHeight()
{
    return ScheduleGrid::FooterLines * this->GetLayout().lineHeight;
}

template <class TimeT> int VagtPlanPrint<TimeT>::RowHeight(RowT*)
{
    // One and a half lines in integer arithmetic, rounded down: a line height of 15 gives 45 / 2 =
    // 22.
    return this->GetLayout().lineHeight * 3 / 2;
}

template <class TimeT> void VagtPlanPrint<TimeT>::PrintHeader()
{
    // The grid is always divided for EmployeesPerPage groups, so the columns keep their width when
    // the group has fewer employees.
    grid_ = std::make_unique<ScheduleGrid>(*this, ScheduleGrid::MeasuredMargin(*this), EmployeesPerPage);
    std::vector<std::string> names;
    for (const Resource* employee : group_.GetEmployees())
        names.emplace_back(employee->GetShortName());
    grid_->PrintHeader("Workschedule for " + group_.GetPlanName(), names, "Activity");
}

template <class TimeT> void VagtPlanPrint<TimeT>::PrintRow(RowT* row)
{
    grid_->PrintDay(row->GetDay());
    const int q = grid_->Q();
    for (Duty* duty : row->GetDuties()) {
        // No record means that the resource is not in this group and has no column here.
        VagtPlanPrintGroup::Employee* employee = group_.EmployeeOf(duty->GetResource());
        if (!employee) continue;
        // This comes before the staffing test below, so a duty that is not counted as worked still
        // shows its activity, without times or hours.
        if (const ProjectActivity<Time>* activity = ServedActivity(*duty)) {
            this->MoveTo(grid_->GroupX(employee->index) + q, q);
            *this << boxWidth(grid_->NameWidth() - 2 * q) << PlainText{ActivityText(*activity)};
        }
        // A duty over a vacancy of its employee is not worked.
        if (!duty->IsFullyStaffed() || duty->HasVacancyConflict() != 0) continue;
        const Range<Time> period = duty->GetPeriod();
        const TimeSpan duration = Time::Difference(period.To(), period.From());
        // The sum grows as a side effect of printing, so each row may be printed only once: duties
        // of 7:30 and 8:00 leave 15:30 in the record.
        employee->total += duration;
        grid_->PrintTimes(employee->index, period, duration);
    }
    grid_->PrintRowLines(static_cast<int>(group_.Size()), RowHeight(row));
}

template <class TimeT> void VagtPlanPrint<TimeT>::PrintFooter()
{
    // Nothing resets the totals between pages, so a footer shows the hours of the rows printed up
    // to then, not of its page alone.
    grid_->PrintFooter(group_.Totals());
}

template <class TimeT> typename VagtPlanPrint<TimeT>::RowT* VagtPlanPrint<TimeT>::NextRow()
{
    const auto& rows = group_.GetRows();
    // The position only moves forward, so one printer walks the rows once and then keeps answering
    // null.
    return next_ < rows.size() ? rows[next_++].get() : nullptr;
}

// The member definitions are in this source file and the header declares the instantiation extern,
// so this line provides the code that other files link to.
template class VagtPlanPrint<Time>;
