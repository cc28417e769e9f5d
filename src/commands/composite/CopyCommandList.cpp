/*
 * Shifts the stored selection rectangle by the copy offset, forwards or back, and publishes it so
 * the view follows.
 */
#include "commands/composite/CopyCommandList.h"

#include "commands/composite/SetSelectionEvent.h"
#include "core/events/EventBus.h"

void CopyCommandList::Move(int direction)
{
    selection_.left += direction * offset_.x;
    selection_.right += direction * offset_.x;
    selection_.top += direction * offset_.y;
    selection_.bottom += direction * offset_.y;
    PublishEvent(new SetSelectionEvent(view_, selection_));
}
