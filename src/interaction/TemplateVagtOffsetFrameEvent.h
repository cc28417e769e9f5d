#pragma once

#include "core/Event.h"
#include "core/ModelForward.h"
#include "core/PtrList.h"

class OffsetFrame;
template <class Row, class Other, class TimeT> class Assignment;

// A move preview of a template activity piece shows its first offset: the duty view frames the bar of the
// piece's duty-side counterpart and adds the frame to the list, which the preview owns and moves.
class TemplateVagtOffsetFrameEvent : public Event
{
public:
    TemplateVagtOffsetFrameEvent(ptrlist<OffsetFrame>& frames,
                                 Assignment<Resource, Task, TimeSpan>* assignment)
        : frames_(frames), assignment_(assignment)
    {
    }
    ptrlist<OffsetFrame>& GetFrames() const { return frames_; }
    Assignment<Resource, Task, TimeSpan>* GetAssignment() const { return assignment_; }

private:
    ptrlist<OffsetFrame>& frames_;
    Assignment<Resource, Task, TimeSpan>* assignment_;
};
