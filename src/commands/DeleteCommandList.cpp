/*
 * Clears the view's selection after a delete and publishes the stored selection again after its
 * undo.
 */
#include "commands/DeleteCommandList.h"

#include "commands/ClearSelectionEvent.h"
#include "commands/SetSelectionEvent.h"
#include "core/EventBus.h"

void DeleteCommandList::AfterDo()
{
    PublishEvent(new ClearSelectionEvent(view_));
}

void DeleteCommandList::AfterUndo()
{
    PublishEvent(new SetSelectionEvent(view_, selection_));
}
