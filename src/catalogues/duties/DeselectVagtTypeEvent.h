#pragma once

#include "core/events/Event.h"

// The duty type catalogue's stamp button was unchecked, or the catalogue closed: stamping ends.
class DeselectVagtTypeEvent : public Event
{
};
