/*
 * Puts a text on the event bus as a status bar event.
 */
#include "views/StatusBarFeedBack.h"

#include "core/EventBus.h"
#include "core/StatusBarFeedBackEvent.h"

void StatusBarFeedBack::Show(const char* text)
{
    PublishEvent(new StatusBarFeedBackEvent(text));
}
