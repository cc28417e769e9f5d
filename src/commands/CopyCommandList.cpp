/*
 * Shifts the selection by direction times the offset and publishes it: with offset 5, direction 1
 * takes left from 10 to 15, and -1 back.
 */
#include "commands/CopyCommandList.h"

#include "commands/SetSelectionEvent.h"
#include "core/EventBus.h"

void CopyCommandList::Move(int direction)
{
    selection_.left += direction * offset_.x;
    selection_.right += direction * offset_.x;
    selection_.top += direction * offset_.y;
    selection_.bottom += direction * offset_.y;
    PublishEvent(new SetSelectionEvent(view_, selection_));
}
