/*
 * Starts the drag and drop of a project activity. The constructor fills a drag record with the
 * activity, its days and the grabbed day's offset, and Begin hands that record to a drag session
 * under the kind found by visiting the activity.
 */
#include "interaction/DragProjectActivityScenario.h"

#include "core/CalendarDays.h"
#include "core/ProjectActivity.h"
#include "dragdrop/DragSession.h"
#include "graphics/SelectionHandler.h"
#include "interaction/DayFromMinutes.h"
#include "interaction/DropTypeOfProjectActivity.h"
#include "platform/mfc/CDC.h"
#include "views/DCSetup.h"
#include "views/IPlanView.h"
#include "views/MappedWindowDC.h"

template <class TimeT> int GrabOffsetOf(IPlanView* view, const ProjectActivity<TimeT>& activity, int x, int y)
{
    POINT point{x, y};
    {
        // The device context lives only in this block, so it is given back before the days are
        // counted.
        MappedWindowDC dc(view->CreateGridDCSetup(), view->GetWindow());
        dc->DPtoLP(&point);
    }
    // An activity that starts on day 10 and is pressed on day 12 gives 2.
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
    record_.grabOffset = GrabOffsetOf(view, *activity, x, y);
}

template <class TimeT> int DragProjectActivityScenario<TimeT>::GetKind() const
{
    DropTypeOfProjectActivity<TimeT> type;
    // The visit tells activity kinds apart by their real type, which the static type here does not
    // show.
    activity_->Accept(type);
    return type.GetKind();
}

template <class TimeT> int DragProjectActivityScenario<TimeT>::Begin(UINT, int, int)
{
    ClearSelection();
    SetSticky(1);
    DragSession session(GetView()->GetWindow());
    // The session gets the record's address; record_ is a member, so it outlives the local
    // session.
    session.SetKindAndPayload(GetKind(), &record_);
    session.RunDragLoop();
    return 0;
}

template int GrabOffsetOf(IPlanView*, const ProjectActivity<Time>&, int, int);
template int GrabOffsetOf(IPlanView*, const ProjectActivity<TimeSpan>&, int, int);
template class DragProjectActivityScenario<Time>;
template class DragProjectActivityScenario<TimeSpan>;
