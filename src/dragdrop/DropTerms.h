#pragma once

#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"
#include "platform/win/base/KeyState.h"

// The terms the drop rules are stated in.
namespace drop_terms
{
// The whole day under the cursor of a plan row.
inline Day<Time> PlanDropDay(int dropX)
{
    return Day<Time>(Time::FromMinutes(dropX));
}

// The whole days under the cursor of a template row, counted from the template's start.
inline TimeSpan TemplateDropDay(int dropX)
{
    return TimeSpan(dropX / 1440, 0, 0, 0);
}
} // namespace drop_terms
