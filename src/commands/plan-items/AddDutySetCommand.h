#pragma once

#include "commands/composite/ChildListCommand.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

class VagtType;

// One duty of a duty type on every day of a range of an employee's row (on its working days only
// unless every day is asked for), as one undo step. Each duty lies at the type's offsets from its
// day, so a night type ends the next morning; a type whose end is not after its start gives none.
template <class TimeT> class AddDutySetCommand : public ChildListCommand
{
public:
    using RowT = PlanSchemaRow<Resource, Task, TimeT>;
    using Days = Range<Day<TimeT>>;

    AddDutySetCommand(RowT* row, const VagtType* dutyType, const Days& range, int ignoreWeekends);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int Reapply() override;

    static bool HasDutyPeriod(const VagtType* dutyType);
    // Where the type's duty of the day lies.
    static Range<TimeT> DutyPeriodOn(const VagtType* dutyType, const Day<TimeT>& day);
    // From the earlier of the range's start and its first duty's start to the later of the range's
    // end and its last duty's end: what must be free on the row for the set.
    static Range<TimeT> CoveredSpan(const VagtType* dutyType, const Days& range, int ignoreWeekends);

private:
    DirtyHandler dirty_;
};

extern template class AddDutySetCommand<Time>;
extern template class AddDutySetCommand<TimeSpan>;
