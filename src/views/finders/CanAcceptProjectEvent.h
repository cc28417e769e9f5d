#pragma once

#include "views/finders/CanAcceptTaskEvent.h"

// The row finder of the handlers that take the task from a project activity: it finds the row as
// CanAcceptTaskEvent does.
class CanAcceptProjectEvent : public CanAcceptTaskEvent
{
public:
    using CanAcceptTaskEvent::CanAcceptTaskEvent;
};
