/*
 * Creates a plan item, files it on its row and takes it out again. Enter is the common way in for
 * Do and Reapply, and Undo is the way out. Ownership follows done_: the row has the item while it
 * is set, the command while it is clear. The item is marked held as long as the command has it,
 * and the row's dirty state and the add or remove event go with each change.
 */
#include "commands/plan-items/AddPlanItemCommand.h"

#include "commands/plan-items/PlanSideEvents.h"
#include "core/catalogues/VagtType.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/ProjectActivity.h"

#include <type_traits>

template <class Row, class Other, class TimeT>
AddPlanItemCommand<Row, Other, TimeT>::AddPlanItemCommand(RowT* row, const Range<TimeT>& period,
                                                          const ResourceRequirementList& entries,
                                                          OwnerT* owner)
    : AddPlanItemCommand(row, period, EntriesOf(entries), owner)
{
}

template <class Row, class Other, class TimeT>
AddPlanItemCommand<Row, Other, TimeT>::AddPlanItemCommand(RowT* row, const Range<TimeT>& period,
                                                          const std::vector<ResourceRequirement*>& entries,
                                                          OwnerT* owner)
    : Command(PlanKeyOf(row->GetPlanInstance())), row_(row), entries_(entries), period_(period),
      owner_(owner), dirty_(*row)
{
    // Only on a Resource row is the owner a duty type; 0 stands for none. On a Task row it is the
    // activity that Enter files the item with.
    if constexpr (std::is_same_v<Row, Resource>) dutyTypeId_ = owner ? owner->GetId() : 0;
}

template <class Row, class Other, class TimeT> AddPlanItemCommand<Row, Other, TimeT>::~AddPlanItemCommand()
{
    // While done the row owns the item. After a refused Do the pointer is null, and deleting null
    // does nothing.
    if (!done_) delete item_;
}

template <class Row, class Other, class TimeT> bool AddPlanItemCommand<Row, Other, TimeT>::Enter()
{
    // The row refuses a start it already holds, and the period of another item, before anything
    // changes: an item that starts later in a day may lie over a day bar of another start. The
    // item stays the command's.
    if (!row_->IsFreeOver(period_) || !row_->Place(period_.From(), item_)) return false;
    // Nothing on the item changes until the row has accepted it, so a refusal needs no rollback.
    item_->MarkUnheld();
    if constexpr (std::is_same_v<Row, Task>) {
        if (owner_) item_->SetProjectActivity(owner_);
    }
    done_ = 1;
    return true;
}

template <class Row, class Other, class TimeT> int AddPlanItemCommand<Row, Other, TimeT>::Do()
{
    item_ = new ItemT(row_, period_, entries_);
    item_->MarkHeld();
    if constexpr (std::is_same_v<Row, Resource>) item_->SetDutyTypeId(dutyTypeId_);
    // Clearing the pointer keeps the destructor from deleting the item again and makes a later
    // Reapply answer 0.
    if (!Enter()) {
        delete item_;
        item_ = nullptr;
        return 0;
    }
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Add(row_->GetItem(), item_));
    dirty_.Mark();
    return 1;
}

template <class Row, class Other, class TimeT> void AddPlanItemCommand<Row, Other, TimeT>::Undo()
{
    // Only the command's own item leaves the row; one it never filed stays where it is.
    if (!done_ || !row_->Take(item_)) return;
    item_->MarkHeld();
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Remove(row_->GetItem(), item_));
    // Enter sets the activity again from owner_ when the item is reapplied.
    item_->ReleaseProjectActivity();
    done_ = 0;
    dirty_.Restore();
}

template <class Row, class Other, class TimeT> void AddPlanItemCommand<Row, Other, TimeT>::Redo()
{
    static_cast<void>(Reapply());
}

template <class Row, class Other, class TimeT> int AddPlanItemCommand<Row, Other, TimeT>::Reapply()
{
    if (done_) return 1;
    // The same item object goes back on the row, not a new one, so pointers to it stay valid
    // across undo and redo.
    if (!item_ || !Enter()) return 0;
    dirty_.Mark();
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Add(row_->GetItem(), item_));
    return 1;
}

template class AddPlanItemCommand<Task, Resource, Time>;
template class AddPlanItemCommand<Task, Resource, TimeSpan>;
template class AddPlanItemCommand<Resource, Task, Time>;
template class AddPlanItemCommand<Resource, Task, TimeSpan>;
