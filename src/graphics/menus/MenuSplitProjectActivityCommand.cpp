/*
 * Starts a split by publishing a request; the activity itself is not changed here.
 */
#include "graphics/menus/MenuSplitProjectActivityCommand.h"

#include "core/events/EventBus.h"
#include "graphics/gestures/RequestSplitPlanProjectActivityEvent.h"
#include "graphics/gestures/RequestSplitTemplateProjectActivityEvent.h"

#include <type_traits>

template <class TimeT>
MenuSplitProjectActivityCommand<TimeT>::MenuSplitProjectActivityCommand(ProjectActivity<TimeT>* target,
                                                                        int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Split activity"), target_(target)
{
}

template <class TimeT> void MenuSplitProjectActivityCommand<TimeT>::Execute()
{
    // Plan and template splits have separate event types. The time type selects one at compile
    // time, so the other event's constructor need not accept this form's pointer.
    if constexpr (std::is_same_v<TimeT, Time>)
        PublishEvent(new RequestSplitPlanProjectActivityEvent(target_));
    else
        PublishEvent(new RequestSplitTemplateProjectActivityEvent(target_));
}

template class MenuSplitProjectActivityCommand<Time>;
template class MenuSplitProjectActivityCommand<TimeSpan>;
