#pragma once

#include "core/Event.h"
#include "core/ModelForward.h"
#include "core/PtrList.h"

class OffsetFrame;
template <class Row, class Other, class TimeT> class Assignment;

// A move preview of a plan activity piece shows its first offset: the duty view frames the bar of the
// piece's duty-side counterpart and adds the frame to the list, which the preview owns and moves.
class PlanVagtOffsetFrameEvent : public Event
{
public:
    PlanVagtOffsetFrameEvent(ptrlist<OffsetFrame>& frames, Assignment<Resource, Task, Time>* assignment)
        : frames_(frames), assignment_(assignment)
    {
    }
    ptrlist<OffsetFrame>& GetFrames() const { return frames_; }
    Assignment<Resource, Task, Time>* GetAssignment() const { return assignment_; }

private:
    ptrlist<OffsetFrame>& frames_;
    Assignment<Resource, Task, Time>* assignment_;
};
