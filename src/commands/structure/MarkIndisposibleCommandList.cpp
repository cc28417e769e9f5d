/*
 * Publishes the clearing of the view's selection after the marks are made.
 */
#include "commands/structure/MarkIndisposibleCommandList.h"

#include "commands/composite/ClearSelectionEvent.h"
#include "core/events/EventBus.h"

void MarkIndisposibleCommandList::AfterDo()
{
    PublishEvent(new ClearSelectionEvent(view_));
}
