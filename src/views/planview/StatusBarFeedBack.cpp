#include "views/planview/StatusBarFeedBack.h"

#include "core/events/EventBus.h"
#include "core/events/StatusBarFeedBackEvent.h"

void StatusBarFeedBack::Show(const char* text)
{
    PublishEvent(new StatusBarFeedBackEvent(text));
}
