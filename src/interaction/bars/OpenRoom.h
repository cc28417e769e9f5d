#pragma once

#include "commands/plan-items/MinuteOffsets.h"
#include "core/plan/Requirement.h"

#include <iterator>

// The open time right after a piece in its requirement: the length of the next piece when that one
// is open (it starts where the piece ends), else nothing.
template <class Row, class Other, class TimeT> TimeSpan RoomAfter(const Assignment<Row, Other, TimeT>& piece)
{
    const auto& pieces = piece.GetRequirement()->GetAssignments();
    auto it = pieces.LowerBound(piece.From());
    if (it == pieces.end() || ++it == pieces.end() || it->second->GetPartner()) return TimeSpan();
    return SpanBetween(it->second->To(), piece.To());
}

// The open time right before a piece: the previous piece when that one is open.
template <class Row, class Other, class TimeT> TimeSpan RoomBefore(const Assignment<Row, Other, TimeT>& piece)
{
    const auto& pieces = piece.GetRequirement()->GetAssignments();
    auto it = pieces.LowerBound(piece.From());
    if (it == pieces.begin()) return TimeSpan();
    --it;
    if (it->second->GetPartner()) return TimeSpan();
    return SpanBetween(piece.From(), it->second->From());
}
