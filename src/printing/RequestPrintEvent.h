/*
 * Gives a job request its own type for printing, adding no data.
 */
#pragma once

#include "printing/PrintRequestEvent.h"

class RequestPrintEvent : public PrintRequestEvent
{
public:
    using PrintRequestEvent::PrintRequestEvent;
};
