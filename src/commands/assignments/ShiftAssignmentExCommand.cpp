/*
 * Moves a paired piece onto a plan item in two linked steps: the dragged piece is deleted, then
 * open time this leaves on its own requirement is dropped on the item.
 */
#include "commands/assignments/ShiftAssignmentExCommand.h"

#include "commands/assignments/DeleteAssignmentExCommand.h"
#include "commands/assignments/DropAssignmentExCommand.h"
#include "commands/assignments/FreedPiece.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT>
ShiftAssignmentExCommand<Row, Other, TimeT>::ShiftAssignmentExCommand(DraggedT* dragged, ItemT* item)
    : RelinkCommand(PlanKeyOf(dragged->GetPlanInstance())), dragged_(dragged), item_(item)
{
}

template <class Row, class Other, class TimeT> int ShiftAssignmentExCommand<Row, Other, TimeT>::Do()
{
    // An unpaired piece is refused before anything changes.
    if (!dragged_->GetPartner()) return 0;
    auto* own = dragged_->GetRequirement();
    return Run(std::make_unique<DeleteAssignmentExCommand<Row, Other, TimeT>>(dragged_),
               [&]() -> std::unique_ptr<Command> {
                   // The lookup waits in a callback because the time is open only once the
                   // deletion has run; a null result means there is nothing to drop.
                   auto* freed = FirstOpenOverlapping(*own, item_->GetPeriod());
                   if (!freed) return nullptr;
                   return std::make_unique<DropAssignmentExCommand<Other, Row, TimeT>>(item_, freed);
               });
}

template class ShiftAssignmentExCommand<Resource, Task, Time>;
