/*
 * Sets the minutes by which one edge of a piece may be dragged. Inward the piece's own length is
 * the bound, outward the smaller open room of the piece and its counterpart.
 */
#include "interaction/bars/AssignmentResizeLimits.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "interaction/bars/OpenRoom.h"

#include <algorithm>

template <class Row, class Other, class TimeT>
AssignmentResizeLimits<Row, Other, TimeT>::AssignmentResizeLimits(Assignment<Row, Other, TimeT>* assignment,
                                                                  int edge)
    : assignment_(assignment)
{
    const auto* counterpart = assignment->GetPartner();
    const int length = SpanBetween(assignment->To(), assignment->From()).GetMinutes();
    // For a piece from 08:00 to 10:00 with 60 minutes open before it and 30 before its
    // counterpart, the start may go 120 minutes forward and 30 back.
    if (edge == 1) {
        const TimeSpan before = RoomBefore(*assignment);
        SetMaxForward(length);
        SetMaxBackward((counterpart ? std::min(before, RoomBefore(*counterpart)) : before).GetMinutes());
    } else {
        const TimeSpan after = RoomAfter(*assignment);
        SetMaxBackward(length);
        SetMaxForward((counterpart ? std::min(after, RoomAfter(*counterpart)) : after).GetMinutes());
    }
    SetDuration(length);
    SetStartMinute(MinuteOfDay(assignment->From()));
}

template class AssignmentResizeLimits<Task, Resource, Time>;
template class AssignmentResizeLimits<Resource, Task, Time>;
template class AssignmentResizeLimits<Task, Resource, TimeSpan>;
template class AssignmentResizeLimits<Resource, Task, TimeSpan>;
