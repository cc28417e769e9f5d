/*
 * Turns a press on a project activity into a complete drag. The constructor fills the payload
 * record with the activity, its days and the grab offset, and Begin hands that record to a session
 * and runs the drag loop. The kind passed along comes from a visitor that the activity accepts.
 */
#include "interaction/project-drag/DragProjectActivityScenario.h"

#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"
#include "dragdrop/DragSession.h"
#include "graphics/selection/SelectionHandler.h"
#include "interaction/gestures/DayFromMinutes.h"
#include "interaction/project-drag/DropTypeOfProjectActivity.h"
#include "platform/mfc/CDC.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

template <class TimeT> int GrabOffsetOf(IPlanView* view, const ProjectActivity<TimeT>& activity, int x, int y)
{
    POINT point{x, y};
    {
        MappedWindowDC dc(view->CreateGridDCSetup(), view->GetWindow());
        dc->DPtoLP(&point);
    }
    // For an activity that starts on day 10 and is pressed on day 12 the offset is 2, which lets a
    // drop keep the same day under the cursor.
    return CalendarDaysFromTo(activity.GetDayRange().From(), DayFromMinutes<TimeT>(point.x));
}

template <class TimeT>
DragProjectActivityScenario<TimeT>::DragProjectActivityScenario(IPlanView* view,
                                                                ScenarioActivated* activation,
                                                                ProjectActivity<TimeT>* activity, int x,
                                                                int y)
    : Scenario(view, activation), activity_(activity)
{
    record_.range = activity->GetDayRange();
    record_.activity = activity;
    record_.ignoreWeekends = 0;
    // The offset is taken here, while the view still stands as it did at the press.
    record_.grabOffset = GrabOffsetOf(view, *activity, x, y);
}

template <class TimeT> int DragProjectActivityScenario<TimeT>::GetKind() const
{
    DropTypeOfProjectActivity<TimeT> type;
    activity_->Accept(type);
    return type.GetKind();
}

template <class TimeT> int DragProjectActivityScenario<TimeT>::Begin(UINT, int, int)
{
    ClearSelection();
    SetSticky(1);
    // The press arguments go unused because the constructor has already dealt with them. The
    // session gets a pointer to record_, so this scenario must stay alive until the loop returns.
    DragSession session(GetView()->GetWindow());
    session.SetKindAndPayload(GetKind(), &record_);
    session.RunDragLoop();
    return 0;
}

template int GrabOffsetOf(IPlanView*, const ProjectActivity<Time>&, int, int);
template int GrabOffsetOf(IPlanView*, const ProjectActivity<TimeSpan>&, int, int);
template class DragProjectActivityScenario<Time>;
template class DragProjectActivityScenario<TimeSpan>;
