#pragma once

#include "commands/plan-items/DeletePlanItemCommand.h"
#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"
#include "core/time/Time.h"

#include <memory>
#include <vector>

// Deletes every item of a schema that touches one day, as one undo step that is recorded even
// when it found none.
template <class Row, class Other, class TimeT> class DeletePlanItemsAtTimeCommand : public Command
{
public:
    using SchemaT = PlanSchema<Row, Other, TimeT>;

    // The items are collected now, row by row in row order and in each row's order.
    DeletePlanItemsAtTimeCommand(SchemaT* schema, const TimeT& day);
    // As above, leaving out the items that also touch a day of the range before this day, so that
    // the commands of the days of one range delete each item once. from is the range's first day.
    DeletePlanItemsAtTimeCommand(SchemaT* schema, const TimeT& day, const TimeT& from);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    std::size_t Count() const { return children_.size(); }

private:
    std::vector<std::unique_ptr<DeletePlanItemCommand<Row, Other, TimeT>>> children_;
};

extern template class DeletePlanItemsAtTimeCommand<Resource, Task, Time>;
