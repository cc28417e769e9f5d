/*
 * Collects one child delete per duty of a row at construction, then runs, reverts or repeats the
 * children as a group. The flag done_ tells whether the group is applied, and each operation tests
 * it first, so a repeated call changes nothing.
 */
#include "views/menus/DeletePlanItemsCommand.h"

#include "commands/plan-items/DeletePlanItemCommand.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "platform/win/base/WaitCursor.h"

#include <memory>

template <class Row, class Other, class TimeT>
DeletePlanItemsCommand<Row, Other, TimeT>::DeletePlanItemsCommand(PlanSchema<Row, Other, TimeT>* schema,
                                                                  Row* row)
    : Command(PlanKeyOf(schema->GetPlanInstance()))
{
    // A row the schema does not find leaves the child list empty.
    if (auto* schemaRow = schema->FindRow(row))
        for (const auto& entry : *schemaRow)
            children_.Add(std::make_unique<DeletePlanItemCommand<Row, Other, TimeT>>(entry.second.get(), 0));
}

template <class Row, class Other, class TimeT> int DeletePlanItemsCommand<Row, Other, TimeT>::Do()
{
    CWaitCursor wait;
    // A second call reports 0, whereas Reapply on an applied command reports 1.
    if (done_) return 0;
    done_ = children_.DoAll() ? 1 : 0;
    return done_;
}

template <class Row, class Other, class TimeT> void DeletePlanItemsCommand<Row, Other, TimeT>::Undo()
{
    CWaitCursor wait;
    if (!done_) return;
    children_.UndoAll();
    done_ = 0;
}

template <class Row, class Other, class TimeT> void DeletePlanItemsCommand<Row, Other, TimeT>::Redo()
{
    static_cast<void>(Reapply());
}

template <class Row, class Other, class TimeT> int DeletePlanItemsCommand<Row, Other, TimeT>::Reapply()
{
    CWaitCursor wait;
    // A failed redo leaves done_ at 0, so a following Undo does nothing.
    if (!done_) done_ = children_.RedoAll() ? 1 : 0;
    return done_;
}

// The member bodies are in this file, so the header's extern templates link to these
// instantiations.
template class DeletePlanItemsCommand<Resource, Task, Time>;
template class DeletePlanItemsCommand<Resource, Task, TimeSpan>;
