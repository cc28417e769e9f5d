#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

#include <memory>
#include <vector>

// Hours an employee of the open plan worked, on a project activity or on none, over a period.
class WorkSheet
{
public:
    WorkSheet(ProjectActivity<Time>* activity, Resource* resource, int id, const Time& from, const Time& to,
              const TimeSpan& duration)
        : period(from, to), duration(duration), activity(activity), resource(resource), id(id)
    {
    }

    Range<Time> period;
    TimeSpan duration;
    // None for hours not spent on an activity; never a decorator, but the activity it stands in for.
    ProjectActivity<Time>* activity;
    Resource* resource;
    int id;
    int removed = 0;
    int changed = 0;
};

// The sheets belong to the list's owner.
using WorkSheetList = std::vector<std::unique_ptr<WorkSheet>>;
