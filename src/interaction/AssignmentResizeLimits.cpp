/*
 * Works out in minutes how far the start or end of an assigned piece may be dragged. Inward the
 * limit is the piece's own length, outward the smaller of the open room beside it and beside its
 * partner.
 */
#include "interaction/AssignmentResizeLimits.h"

#include "core/Resource.h"
#include "core/Task.h"
#include "interaction/OpenRoom.h"

#include <algorithm>

template <class Row, class Other, class TimeT>
AssignmentResizeLimits<Row, Other, TimeT>::AssignmentResizeLimits(Assignment<Row, Other, TimeT>* assignment,
                                                                  int edge)
    : assignment_(assignment)
{
    // The assignment must have a partner; an open piece does not qualify.
    const auto& counterpart = *assignment->GetPartner();
    const int length = static_cast<int>(SpanBetween(assignment->To(), assignment->From()).GetMinutes());
    if (edge == 1) {
        SetMaxForward(length);
        // With 90 open minutes before the piece and 30 before its counterpart, the start can go
        // back 30.
        SetMaxBackward(static_cast<int>(
            std::min(RoomBefore(*assignment).GetMinutes(), RoomBefore(counterpart).GetMinutes())));
    } else {
        SetMaxBackward(length);
        SetMaxForward(static_cast<int>(
            std::min(RoomAfter(*assignment).GetMinutes(), RoomAfter(counterpart).GetMinutes())));
    }
    SetDuration(length);
    SetStartMinute(MinuteOfDay(assignment->From()));
}

// The constructor's body is visible only here, so a new combination of types needs a line here and
// an extern one in the header.
template class AssignmentResizeLimits<Task, Resource, Time>;
template class AssignmentResizeLimits<Resource, Task, Time>;
template class AssignmentResizeLimits<Task, Resource, TimeSpan>;
template class AssignmentResizeLimits<Resource, Task, TimeSpan>;
