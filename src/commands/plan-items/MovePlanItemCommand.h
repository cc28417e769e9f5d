#pragma once

#include "commands/plan-items/PlanItemPeriodCommand.h"

// Moves a whole plan item in time by a number of minutes, as one undo step. The period moved is
// the one the item had when the command was made, so assigned pieces pushed along before this
// command runs do not shift it.
template <class Row, class Other, class TimeT>
class MovePlanItemCommand : public PlanItemPeriodCommand<Row, Other, TimeT>
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;

    MovePlanItemCommand(ItemT* item, int minutes);

    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    int GetMinutes() const { return minutes_; }

protected:
    Range<TimeT> NewPeriod() const override;

private:
    int minutes_;
    Range<TimeT> period_;
};

extern template class MovePlanItemCommand<Task, Resource, Time>;
extern template class MovePlanItemCommand<Resource, Task, Time>;
extern template class MovePlanItemCommand<Task, Resource, TimeSpan>;
extern template class MovePlanItemCommand<Resource, Task, TimeSpan>;
