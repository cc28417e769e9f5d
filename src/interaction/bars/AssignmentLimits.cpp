/*
 * Works out how far an assigned piece may move together with its counterpart, and turns a chosen
 * offset into commands. The constructor enters the counterpart as a tandem item and sets the
 * limits from the open room on both sides; AddCommands then moves both by the same minutes.
 */
#include "interaction/bars/AssignmentLimits.h"

#include "commands/assignments/MoveAssignmentExCommand.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "interaction/bars/OpenRoom.h"

template <class Row, class Other, class TimeT>
AssignmentLimits<Row, Other, TimeT>::AssignmentLimits(Assignment<Row, Other, TimeT>* assignment)
    : assignment_(assignment)
{
    // An open piece moves nowhere on its own: its plan item moves instead.
    if (auto* counterpart = assignment->GetPartner())
        this->AddTandem(std::make_unique<TandemItem<Row, Other, TimeT>>(counterpart));
    // Zero room on both sides is what holds a piece without a counterpart in place.
    this->LimitForward(assignment->From(), assignment->GetPartner() ? RoomAfter(*assignment) : TimeSpan());
    this->LimitBackward(assignment->To(), assignment->GetPartner() ? RoomBefore(*assignment) : TimeSpan());
    this->SetDuration(SpanBetween(assignment->To(), assignment->From()).GetMinutes());
    this->SetStartMinute(MinuteOfDay(assignment->From()));
}

template <class Row, class Other, class TimeT>
void AssignmentLimits<Row, Other, TimeT>::AddCommands(LimitsImp::CommandList& list, int minutes)
{
    auto* counterpart = assignment_->GetPartner();
    if (!counterpart) return;
    list.push_back(std::make_unique<MoveAssignmentExCommand<Row, Other, TimeT>>(assignment_, minutes));
    // The template arguments swap because the counterpart is the same assignment seen from the
    // other side's row.
    list.push_back(std::make_unique<MoveAssignmentExCommand<Other, Row, TimeT>>(counterpart, minutes));
}

template class AssignmentLimits<Task, Resource, Time>;
template class AssignmentLimits<Resource, Task, Time>;
template class AssignmentLimits<Task, Resource, TimeSpan>;
template class AssignmentLimits<Resource, Task, TimeSpan>;
