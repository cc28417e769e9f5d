#pragma once

#include "core/framework/SimpleString.h"
#include "core/time/Time.h"

// What the plan needs of one material of a project activity.
struct MaterialRecord {
    // Days relative to the activity's start.
    int offset = 0;
    // 0, 1 or 2; 2 means on site.
    int state = 0;
    Time delivery;
    // Days.
    int leadTime = 0;
    // Set by the material editor that keeps the material.
    int provider = 0;
    SimpleString externalId;
    SimpleString title;
    SimpleString unit;
    SimpleString amount;
};
