#pragma once

#include "commands/ResizePlanItemSimpleCommand.h"

// Moves a whole plan item in time by a number of minutes: its open pieces are rebuilt over the new
// period around the assigned ones, which keep their times, and the row files the item under its
// new start. The period moved is the one the item had when the command was made, so assigned
// pieces pushed along before this command runs do not shift it.
template <class Row, class Other, class TimeT>
class MovePlanItemCommand : public ResizePlanItemSimpleCommand<Row, Other, TimeT>
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;

    MovePlanItemCommand(ItemT* item, int minutes);

    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    int GetMinutes() const { return minutes_; }

private:
    int minutes_;
};

extern template class MovePlanItemCommand<Task, Resource, Time>;
extern template class MovePlanItemCommand<Resource, Task, Time>;
extern template class MovePlanItemCommand<Task, Resource, TimeSpan>;
extern template class MovePlanItemCommand<Resource, Task, TimeSpan>;
