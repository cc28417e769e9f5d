/*
 * Puts one duty on each counting day of a range by building an AddPlanItemCommand per day in the
 * constructor. Do, Undo and Reapply run these children through ChildListCommand and keep the row's
 * dirty state in step with them. CoveredSpan walks the days in the same way, so its span matches
 * the duties the children add.
 */
#include "commands/plan-items/AddDutySetCommand.h"

#include "commands/activity-dates/ActivityDays.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/VagtType.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/time/CalendarDays.h"
#include "core/time/WorkingDayWalk.h"

#include <algorithm>
#include <memory>

template <class TimeT>
AddDutySetCommand<TimeT>::AddDutySetCommand(RowT* row, const VagtType* dutyType, const Days& range,
                                            int ignoreWeekends)
    : ChildListCommand(PlanKeyOf(row->GetPlanInstance())), dirty_(*row)
{
    // Must come first: DutyPeriodOn dereferences the type. Without a usable period the command has
    // no children.
    if (!HasDutyPeriod(dutyType)) return;
    const ResourceRequirementList& entries = row->GetItem()->GetPerson()->GetRequirements();
    for (const Day<TimeT>& d : WorkingDayWalk<Day<TimeT>>(range, ignoreWeekends).CountingDays())
        children_.Add(std::make_unique<AddPlanItemCommand<Resource, Task, TimeT>>(
            row, DutyPeriodOn(dutyType, d), entries, dutyType));
}

template <class TimeT> bool AddDutySetCommand<TimeT>::HasDutyPeriod(const VagtType* dutyType)
{
    return dutyType && dutyType->GetPeriod().From() < dutyType->GetPeriod().To();
}

template <class TimeT>
Range<TimeT> AddDutySetCommand<TimeT>::DutyPeriodOn(const VagtType* dutyType, const Day<TimeT>& day)
{
    const TimeT start = activity_days::StartOf(day);
    // Offsets of 22 and 30 hours give a duty from 22:00 to 06:00 the next morning.
    return Range<TimeT>(start.Plus(dutyType->GetPeriod().From()), start.Plus(dutyType->GetPeriod().To()));
}

template <class TimeT>
Range<TimeT> AddDutySetCommand<TimeT>::CoveredSpan(const VagtType* dutyType, const Days& range,
                                                   int ignoreWeekends)
{
    // Starting from the range's own bounds lets the span only widen, and a range without counting
    // days still gives itself. The type must not be null.
    TimeT from = activity_days::StartOf(range.From());
    TimeT to = activity_days::StartOf(range.To());
    for (const Day<TimeT>& d : WorkingDayWalk<Day<TimeT>>(range, ignoreWeekends).CountingDays()) {
        const Range<TimeT> duty = DutyPeriodOn(dutyType, d);
        from = std::min(from, duty.From());
        to = std::max(to, duty.To());
    }
    return Range<TimeT>(from, to);
}

template <class TimeT> int AddDutySetCommand<TimeT>::Do()
{
    // A duty its row refuses refuses the set: none of them is added.
    if (!ChildListCommand::Do()) return 0;
    dirty_.Mark();
    return 1;
}

template <class TimeT> void AddDutySetCommand<TimeT>::Undo()
{
    // Without this check a refused or already undone set would restore a dirty state it never
    // marked.
    if (!done_) return;
    ChildListCommand::Undo();
    dirty_.Restore();
}

template <class TimeT> void AddDutySetCommand<TimeT>::Redo()
{
    static_cast<void>(Reapply());
}

template <class TimeT> int AddDutySetCommand<TimeT>::Reapply()
{
    // A set already in place counts as success and is not marked a second time.
    if (done_) return 1;
    if (!ChildListCommand::Reapply()) return 0;
    dirty_.Mark();
    return 1;
}

template class AddDutySetCommand<Time>;
template class AddDutySetCommand<TimeSpan>;
