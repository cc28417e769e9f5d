/*
 * Gives a job request its own type for previewing, adding no data.
 */
#pragma once

#include "printing/PrintRequestEvent.h"

class RequestPreviewEvent : public PrintRequestEvent
{
public:
    using PrintRequestEvent::PrintRequestEvent;
};
