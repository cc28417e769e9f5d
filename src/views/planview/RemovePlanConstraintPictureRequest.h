#pragma once

#include "core/events/Event.h"

// The activity plan view is to drop its constraint lines.
class RemovePlanConstraintPictureRequest : public Event
{
};
