/*
 * Publishes the clearing of the view's selection after a delete, and the stored rectangle again
 * after an undo.
 */
#include "commands/composite/DeleteCommandList.h"

#include "commands/composite/ClearSelectionEvent.h"
#include "commands/composite/SetSelectionEvent.h"
#include "core/events/EventBus.h"

void DeleteCommandList::AfterDo()
{
    PublishEvent(new ClearSelectionEvent(view_));
}

void DeleteCommandList::AfterUndo()
{
    PublishEvent(new SetSelectionEvent(view_, selection_));
}
