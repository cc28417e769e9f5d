#pragma once

#include "core/events/Event.h"
#include "core/framework/PtrList.h"

class OffsetFrame;
template <class Row, class Other, class TimeT> class Assignment;

// Asks the view that shows the piece to frame the piece's bars for a move preview and to hand
// the frames to the list. The list and its frames belong to the preview that published the event.
template <class Row, class Other, class TimeT> class OffsetFrameEvent : public Event
{
public:
    using FrameList = ptrlist<OffsetFrame>;
    using AssignmentT = Assignment<Row, Other, TimeT>;

    OffsetFrameEvent(FrameList& frames, AssignmentT* assignment) : frames_(frames), assignment_(assignment) {}
    FrameList& GetFrames() const { return frames_; }
    AssignmentT* GetAssignment() const { return assignment_; }

private:
    FrameList& frames_;
    AssignmentT* assignment_; // not owned
};
