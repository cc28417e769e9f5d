/*
 * Requests overtime by publishing an event that carries the activity, and enables the entry by the
 * activity's staffing.
 */
#include "graphics/menus/MenuProjectActivityOverTimeCommand.h"

#include "core/events/EventBus.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/gestures/RequestAssignOvertimeEvent.h"

template <class TimeT>
MenuProjectActivityOverTimeCommand<TimeT>::MenuProjectActivityOverTimeCommand(ProjectActivity<TimeT>* target,
                                                                              int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Assign overtime"), target_(target)
{
}

template <class TimeT> void MenuProjectActivityOverTimeCommand<TimeT>::Execute()
{
    // Nothing is assigned here: the work is left to whoever handles the event.
    PublishEvent(new RequestAssignOvertimeEvent(target_));
}

template <class TimeT> int MenuProjectActivityOverTimeCommand<TimeT>::IsEnabled()
{
    // The activity is asked at each query, so no answer from the menu's creation is kept.
    return target_->UpdateStaffing() ? 1 : 0;
}

template class MenuProjectActivityOverTimeCommand<Time>;
