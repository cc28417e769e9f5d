/*
 * Frees the dragged piece, then links open time of that same requirement with the target through
 * RelinkCommand::Run. The search runs on the dragged piece's own line, not on its partner's.
 */
#include "commands/assignments/ShiftAssignmentCommand.h"

#include "commands/assignments/DeleteAssignmentExCommand.h"
#include "commands/assignments/DropAssignmentCommand.h"
#include "commands/assignments/FreedPiece.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT>
ShiftAssignmentCommand<Row, Other, TimeT>::ShiftAssignmentCommand(DraggedT* dragged, TargetT* target)
    : RelinkCommand(PlanKeyOf(dragged->GetPlanInstance())), dragged_(dragged), target_(target)
{
}

template <class Row, class Other, class TimeT> int ShiftAssignmentCommand<Row, Other, TimeT>::Do()
{
    if (!dragged_->GetPartner()) return 0;
    // Fetched before the freeing, so the link step can search the line without going through
    // dragged_ again.
    auto* own = dragged_->GetRequirement();
    return Run(std::make_unique<DeleteAssignmentExCommand<Row, Other, TimeT>>(dragged_),
               [&]() -> std::unique_ptr<Command> {
                   auto* freed = FirstOpenOverlapping(*own, target_->GetRange());
                   if (!freed) return nullptr;
                   // The freed piece comes first because it is on the Row side; the target belongs
                   // to the other side.
                   return std::make_unique<DropAssignmentCommand<Row, Other, TimeT>>(freed, target_);
               });
}

template class ShiftAssignmentCommand<Resource, Task, Time>;
