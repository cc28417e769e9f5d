#pragma once

#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"
#include "core/framework/PtrList.h"
#include "core/time/Range.h"

#include <memory>

class OffsetFrame;
template <class Row, class Other, class TimeT> class Assignment;

// One assigned piece of the other plan side that follows a moved bar once the bar pushes it: it
// knows its open room, how far the bar travels before it pushes (its slacks, set by the limits),
// shows its preview frames in the other side's view and makes the command that moves the pair.
template <class Row, class Other, class TimeT> class TandemItem
{
public:
    using CounterpartT = Assignment<Other, Row, TimeT>;
    using FrameList = ptrlist<OffsetFrame>;

    explicit TandemItem(CounterpartT* counterpart);
    TandemItem(const TandemItem&) = delete;
    TandemItem& operator=(const TandemItem&) = delete;
    ~TandemItem();

    // What the counterpart moves when the bar moves by the offset: nothing until the bar has used
    // up the slack on that side, then the rest.
    int PassOn(int minutes) const;
    // Frames the counterpart's bars at the first preview and moves them by the passed-on offset.
    void Preview(int minutes);
    // Takes the frames away; the next preview asks for them again.
    void Reset();
    // The move of the pushed pair, or null when the offset does not push it.
    std::unique_ptr<Command> CreateCommand(int minutes) const;

    CounterpartT* GetCounterpart() const { return counterpart_; }
    const TimeSpan& GetRoomAfter() const { return roomAfter_; }
    const TimeSpan& GetRoomBefore() const { return roomBefore_; }
    const TimeT& GetStart() const { return start_; }
    const TimeT& GetEnd() const { return end_; }
    const TimeSpan& GetLength() const { return length_; }
    const TimeSpan& GetForwardSlack() const { return forwardSlack_; }
    const TimeSpan& GetBackwardSlack() const { return backwardSlack_; }
    void SetForwardSlack(const TimeSpan& slack) { forwardSlack_ = slack; }
    void SetBackwardSlack(const TimeSpan& slack) { backwardSlack_ = slack; }
    int GetPassedOffset() const { return passedOffset_; }
    const FrameList* GetFrames() const { return frames_.get(); }

private:
    std::unique_ptr<FrameList> frames_;
    CounterpartT* counterpart_; // not owned
    TimeSpan roomAfter_;
    TimeSpan roomBefore_;
    TimeT start_;
    TimeT end_;
    TimeSpan length_;
    TimeSpan forwardSlack_;
    TimeSpan backwardSlack_;
    int passedOffset_ = 0;
};

extern template class TandemItem<Task, Resource, Time>;
extern template class TandemItem<Resource, Task, Time>;
extern template class TandemItem<Task, Resource, TimeSpan>;
extern template class TandemItem<Resource, Task, TimeSpan>;
