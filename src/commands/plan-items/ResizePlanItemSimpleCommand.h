#pragma once

#include "commands/plan-items/PlanItemPeriodCommand.h"

// Gives a plan item a new start and end. It keeps the answers 0 of IsUndoable and HasEffect: it
// runs only inside the command that records it.
template <class Row, class Other, class TimeT>
class ResizePlanItemSimpleCommand : public PlanItemPeriodCommand<Row, Other, TimeT>
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;

    ResizePlanItemSimpleCommand(ItemT* item, const Range<TimeT>& period)
        : PlanItemPeriodCommand<Row, Other, TimeT>(item), period_(period)
    {
    }

    const Range<TimeT>& GetNewPeriod() const { return period_; }

protected:
    Range<TimeT> NewPeriod() const override { return period_; }

private:
    Range<TimeT> period_;
};
