/*
 * Passes two steps to RelinkCommand::Run: freeing the dragged piece, then linking the target with
 * open time found in the former partner's requirement. A dragged piece without a partner ends Do
 * before anything changes.
 */
#include "commands/assignments/ReAssignCommand.h"

#include "commands/assignments/DeleteAssignmentExCommand.h"
#include "commands/assignments/DropAssignmentCommand.h"
#include "commands/assignments/FreedPiece.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT>
ReAssignCommand<Row, Other, TimeT>::ReAssignCommand(AssignmentT* target, AssignmentT* dragged)
    : RelinkCommand(PlanKeyOf(target->GetPlanInstance())), target_(target), dragged_(dragged)
{
}

template <class Row, class Other, class TimeT> int ReAssignCommand<Row, Other, TimeT>::Do()
{
    auto* partner = dragged_->GetPartner();
    if (!partner) return 0;
    // Taken before the freeing, which ends the link that leads to it. The lambda may hold it by
    // reference because Run calls it before returning.
    auto* demand = partner->GetRequirement();
    return Run(std::make_unique<DeleteAssignmentExCommand<Row, Other, TimeT>>(dragged_),
               [&]() -> std::unique_ptr<Command> {
                   // With 08:00-12:00 freed and a target of 13:00-15:00, nothing overlaps unless
                   // the line has other open time; the null then makes Run undo the freeing.
                   auto* freed = FirstOpenOverlapping(*demand, target_->GetRange());
                   if (!freed) return nullptr;
                   return std::make_unique<DropAssignmentCommand<Row, Other, TimeT>>(target_, freed);
               });
}

template class ReAssignCommand<Task, Resource, Time>;
template class ReAssignCommand<Resource, Task, Time>;
template class ReAssignCommand<Task, Resource, TimeSpan>;
template class ReAssignCommand<Resource, Task, TimeSpan>;
