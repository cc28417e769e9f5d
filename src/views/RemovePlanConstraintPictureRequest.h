#pragma once

#include "core/Event.h"

// The activity plan view is to drop its constraint lines.
class RemovePlanConstraintPictureRequest : public Event
{
};
