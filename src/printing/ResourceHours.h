#pragma once

#include "core/framework/ModelForward.h"

#include <set>
#include <string>
#include <vector>

// What one employee works on an activity: the minutes of the pieces paired with the employee's
// duties, and the days they fall on.
struct ResourceHours {
    Resource* resource;
    int minutes = 0;
    std::set<int> days; // day numbers
};

// Per employee in the order they first appear among the activity's assignments.
std::vector<ResourceHours> CollectResourceHours(ProjectActivity<Time>* activity);
// " name : h:mm" per employee, a line each; an employee working fewer days than the activity has
// gets the weekdays worked in brackets.
std::string AppendResourceHoursText(const std::vector<ResourceHours>& hours, int workingDays);
// " initials" per employee, separated by ",".
std::string AppendResourceInitialsText(const std::vector<ResourceHours>& hours);
