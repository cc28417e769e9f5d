#include "printing/ActivityPlanPrint.h"

#include "core/catalogues/ResourceRequirement.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/projects/ProjectActivity.h"
#include "printing/PageManipulators.h"
#include "printing/PrintOutActivity.h"
#include "views/rows/DutyRowOf.h"

#include <string>
#include <vector>

namespace
{
// The employee of the requirement's last piece that is assigned, or null.
const Resource* AssignedEmployee(const Requirement<Task, Resource, Time>& requirement)
{
    const Resource* employee = nullptr;
    for (const auto& [start, piece] : requirement.GetAssignments())
        if (const Resource* assigned = DutyRowOf(*piece)) employee = assigned;
    return employee;
}
} // namespace

ActivityPlanPrint::ActivityPlanPrint(PrintOutActivity& rows) : rows_(rows) {}

ActivityPlanPrint::~ActivityPlanPrint() = default;

int ActivityPlanPrint::HeaderHeight()
{
    return ScheduleGrid::HeaderLines * GetLayout().lineHeight;
}

int ActivityPlanPrint::FooterHeight()
{
    return ScheduleGrid::FooterLines * GetLayout().lineHeight;
}

int ActivityPlanPrint::RowHeight(PrintOutActivityRowItem*)
{
    return GetLayout().lineHeight * 3 / 2;
}

void ActivityPlanPrint::PrintHeader()
{
    grid_ = std::make_unique<ScheduleGrid>(*this, ScheduleGrid::FixedMargin(*this), GroupsPerPage);
    char name[256] = "";
    rows_.GetActivity()->FullName(name, sizeof name);
    std::vector<std::string> titles;
    for (const ResourceRequirement* requirement : rows_.GetRequirements())
        titles.emplace_back(requirement->GetText());
    grid_->PrintHeader(std::string("Projectactivity ") + name, titles, "Res.");
}

void ActivityPlanPrint::PrintRow(PrintOutActivityRowItem* row)
{
    const PlanItem<Task, Resource, Time>& item = *row->GetPlanItem();
    const Range<Time> period = item.GetPeriod();
    Time day;
    day.SetToDateOf(period.From());
    grid_->PrintDay(day);
    const TimeSpan duration = Time::Difference(period.To(), period.From());
    for (const auto* requirement : item.GetRequirements()) {
        PrintOutActivity::Group* group = rows_.GroupOf(requirement->GetEntry());
        if (!group) continue;
        const Resource* employee = AssignedEmployee(*requirement);
        MoveTo(grid_->GroupX(group->index), grid_->Q());
        *this << boxWidth(grid_->NameWidth()) << align(1)
              << PlainText{employee ? employee->GetShortName() : ""};
        group->total += duration;
        grid_->PrintTimes(group->index, period, duration);
    }
    grid_->PrintRowLines(static_cast<int>(rows_.GetRequirements().size()), RowHeight(row));
}

void ActivityPlanPrint::PrintFooter()
{
    grid_->PrintFooter(rows_.Totals());
}

PrintOutActivityRowItem* ActivityPlanPrint::NextRow()
{
    const auto& rows = rows_.GetRows();
    return next_ < rows.size() ? rows[next_++].get() : nullptr;
}
