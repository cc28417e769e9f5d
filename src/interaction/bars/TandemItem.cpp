/*
 * Turns the offset of a dragged bar into the movement of one assigned piece on the other plan
 * side. PassOn takes the slack off the bar's offset; both Preview and CreateCommand go through it,
 * so the frames on screen and the move that is finally made agree for the same offset. The slacks
 * must be set from outside before either is called, since the constructor only copies the piece's
 * room, times and length.
 */
#include "interaction/bars/TandemItem.h"

#include "commands/assignments/MoveAssignmentTandemCommand.h"
#include "commands/plan-items/MinuteOffsets.h"
#include "core/events/EventBus.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "graphics/bars/OffsetFrame.h"
#include "interaction/bars/OpenRoom.h"
#include "interaction/bars/PlanActivityOffsetFrameEvent.h"
#include "interaction/bars/PlanVagtOffsetFrameEvent.h"
#include "interaction/bars/TemplateActivityOffsetFrameEvent.h"
#include "interaction/bars/TemplateVagtOffsetFrameEvent.h"

#include <type_traits>

namespace
{
// The event that reaches the view of the counterpart's side.
template <class Side, class TimeT> struct FrameEventOf;
template <> struct FrameEventOf<Resource, Time> {
    using Type = PlanVagtOffsetFrameEvent;
};
template <> struct FrameEventOf<Task, Time> {
    using Type = PlanActivityOffsetFrameEvent;
};
template <> struct FrameEventOf<Resource, TimeSpan> {
    using Type = TemplateVagtOffsetFrameEvent;
};
template <> struct FrameEventOf<Task, TimeSpan> {
    using Type = TemplateActivityOffsetFrameEvent;
};
} // namespace

template <class Row, class Other, class TimeT>
TandemItem<Row, Other, TimeT>::TandemItem(CounterpartT* counterpart)
    : counterpart_(counterpart), roomAfter_(RoomAfter(*counterpart)), roomBefore_(RoomBefore(*counterpart)),
      start_(counterpart->From()), end_(counterpart->To()),
      length_(SpanBetween(counterpart->To(), counterpart->From()))
{
}

template <class Row, class Other, class TimeT> TandemItem<Row, Other, TimeT>::~TandemItem() = default;

template <class Row, class Other, class TimeT> int TandemItem<Row, Other, TimeT>::PassOn(int minutes) const
{
    // With a forward slack of 30 minutes, an offset of 45 passes on 15 and one of 20 passes on 0;
    // with a backward slack of 10, an offset of -25 passes on -15.
    const int forward = forwardSlack_.GetMinutes();
    const int backward = backwardSlack_.GetMinutes();
    if (minutes > forward) return minutes - forward;
    if (minutes < -backward) return minutes + backward;
    return 0;
}

template <class Row, class Other, class TimeT> void TandemItem<Row, Other, TimeT>::Preview(int minutes)
{
    passedOffset_ = PassOn(minutes);
    // The list is created before the event is published because the event refers to it; later
    // previews reuse it and only shift the frames.
    if (!frames_) {
        frames_ = std::make_unique<FrameList>();
        PublishEvent(new typename FrameEventOf<Other, TimeT>::Type(*frames_, counterpart_));
    }
    for (OffsetFrame* frame : *frames_)
        frame->SetOffset(passedOffset_);
}

template <class Row, class Other, class TimeT> void TandemItem<Row, Other, TimeT>::Reset()
{
    frames_.reset();
}

template <class Row, class Other, class TimeT>
std::unique_ptr<Command> TandemItem<Row, Other, TimeT>::CreateCommand(int minutes) const
{
    const int passed = PassOn(minutes);
    // An offset within the slack leaves the piece alone, so callers must expect null.
    if (passed == 0) return nullptr;
    return std::make_unique<MoveAssignmentTandemCommand<Row, Other, TimeT>>(counterpart_->GetPartner(),
                                                                            counterpart_, passed);
}

template class TandemItem<Task, Resource, Time>;
template class TandemItem<Resource, Task, Time>;
template class TandemItem<Task, Resource, TimeSpan>;
template class TandemItem<Resource, Task, TimeSpan>;
