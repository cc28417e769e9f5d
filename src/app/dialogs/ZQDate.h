#pragma once

#include "core/time/Time.h"

// One date of the special-day list: a time at 00:00:00.
using ZQDate = Time;
