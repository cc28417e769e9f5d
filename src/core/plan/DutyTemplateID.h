#pragma once

#include "core/framework/SimpleString.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

// The header row of a duty template, as its register stores it.
struct DutyTemplateID {
    int id = 0;
    SimpleString title;
    // The length of the week pattern.
    int weeks = 0;
    // The whole days between which the template applies.
    Range<Time> period;
};
