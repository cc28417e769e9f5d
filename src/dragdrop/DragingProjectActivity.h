#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

// What a drag of a project activity carries: the day range proposed for the activity, which the
// drag feedback moves before a row is asked, the activity (plain or Abe), whether weekends are
// ignored and the grab offset in days from the activity's first day. Where the plan has no room
// for all of the activity's days around the day under the cursor, the feedback clears placeable
// and every row refuses the drop.
template <class TimeT> struct DragingProjectActivity {
    Range<Day<TimeT>> range;
    ProjectActivity<TimeT>* activity = nullptr; // not owned
    int ignoreWeekends = 0;
    int grabOffset = 0;
    int placeable = 1;
};
