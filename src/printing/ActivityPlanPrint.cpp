/*
 * Prints the schedule of one activity as a list with a column group per requirement and a row per
 * placed day. PrintHeader builds the grid that PrintRow and PrintFooter draw through, so it has to
 * run before them. The rows are walked twice: ColumnTexts collects the texts the columns must
 * hold, then PrintRow prints and adds the hours to the group totals shown in the footer. WorkedOn
 * serves both walks, so the measured and the printed texts agree.
 */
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
// Who works a requirement of a placed day, and when: the employee of its last piece that is
// assigned, over the times of the duty's piece it is paired with; nobody over the day's period
// while no piece is assigned. An activity's item may cover whole days, and the hours worked are
// those of the duty.
struct Worked {
    const Resource* employee = nullptr;
    Range<Time> period;
    TimeSpan Duration() const { return Time::Difference(period.To(), period.From()); }
};

Worked WorkedOn(const PlanItem<Task, Resource, Time>& item,
                const Requirement<Task, Resource, Time>& requirement)
{
    Worked worked{nullptr, item.GetPeriod()};
    // Later assigned pieces overwrite earlier ones, and a piece without an employee changes
    // nothing. The partner is read only for an assigned piece, which must therefore have one.
    for (const auto& [start, piece] : requirement.GetAssignments())
        if (const Resource* assigned = DutyRowOf(*piece))
            worked = Worked{assigned, piece->GetPartner()->GetRange()};
    return worked;
}
} // namespace

ActivityPlanPrint::ActivityPlanPrint(PrintOutActivity& rows) : rows_(rows) {}

ActivityPlanPrint::~ActivityPlanPrint() = default;

// Needs only the layout, not the grid, so the height can be asked for before the header is
// printed.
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
    // One and a half lines in whole units: a line height of 35 gives 52.
    return GetLayout().lineHeight * 3 / 2;
}

void ActivityPlanPrint::PrintHeader()
{
    // The grid is null until this point, and a repeated header replaces it.
    grid_ =
        std::make_unique<ScheduleGrid>(*this, ScheduleGrid::FixedMargin(*this), GroupsPerPage, ColumnTexts());
    // Starts as an empty string, so the title is still valid if no name is written.
    char name[256] = "";
    rows_.GetActivity()->FullName(name, sizeof name);
    std::vector<std::string> titles;
    for (const ResourceRequirement* requirement : rows_.GetRequirements())
        titles.emplace_back(requirement->GetText());
    grid_->PrintHeader(std::string("Projectactivity ") + name, titles, "Res.");
}

// Every time and every hours text the activity's rows and totals print, whichever page they fall on.
ScheduleGrid::CellTexts ActivityPlanPrint::ColumnTexts()
{
    ScheduleGrid::CellTexts cells;
    // The group index is used as the position here, so it must stay below the number of
    // requirements.
    std::vector<TimeSpan> totals(rows_.GetRequirements().size());
    for (const auto& row : rows_.GetRows()) {
        const PlanItem<Task, Resource, Time>& item = *row->GetPlanItem();
        for (const auto* requirement : item.GetRequirements()) {
            const PrintOutActivity::Group* group = rows_.GroupOf(requirement->GetEntry());
            // A requirement outside this row set's run has no group here; it is printed with the
            // run it belongs to.
            if (!group) continue;
            const Worked worked = WorkedOn(item, *requirement);
            cells.times.push_back(ClockTimes(worked.period));
            cells.hours.push_back(HoursText(worked.Duration()));
            // Summed locally, because adding to the groups' own totals while measuring would count
            // the hours twice in the footer.
            totals[static_cast<std::size_t>(group->index)] += worked.Duration();
        }
    }
    // A total can be longer than any day's text: thirteen days of 8 hours make 104.
    for (const TimeSpan& total : totals)
        cells.hours.push_back(HoursText(total));
    return cells;
}

void ActivityPlanPrint::PrintRow(PrintOutActivityRowItem* row)
{
    const PlanItem<Task, Resource, Time>& item = *row->GetPlanItem();
    Time day;
    // The date comes from the item's period, not from the hours worked.
    day.SetToDateOf(item.GetPeriod().From());
    grid_->PrintDay(day);
    for (const auto* requirement : item.GetRequirements()) {
        PrintOutActivity::Group* group = rows_.GroupOf(requirement->GetEntry());
        if (!group) continue;
        const Worked worked = WorkedOn(item, *requirement);
        MoveTo(grid_->GroupX(group->index), grid_->Q());
        *this << boxWidth(grid_->NameWidth()) << align(1)
              << PlainText{worked.employee ? worked.employee->GetShortName() : ""};
        // Counts once per printed row, so at a footer the group holds the hours of the rows
        // printed so far.
        group->total += worked.Duration();
        grid_->PrintTimes(group->index, worked.period, worked.Duration());
    }
    // The lines cover all the groups, including those this day has no requirement for.
    grid_->PrintRowLines(static_cast<int>(rows_.GetRequirements().size()), RowHeight(row));
}

void ActivityPlanPrint::PrintFooter()
{
    grid_->PrintFooter(rows_.Totals());
}

PrintOutActivityRowItem* ActivityPlanPrint::NextRow()
{
    const auto& rows = rows_.GetRows();
    // Null ends the list. The position is not reset, so the rows can be gone through once per
    // object.
    return next_ < rows.size() ? rows[next_++].get() : nullptr;
}
