/*
 * Once the command has run, publishes a request to clear the selection of view_.
 */
#include "commands/MarkIndisposibleCommandList.h"

#include "commands/ClearSelectionEvent.h"
#include "core/EventBus.h"

void MarkIndisposibleCommandList::AfterDo()
{
    PublishEvent(new ClearSelectionEvent(view_));
}
