#pragma once

#include "core/time/Time.h"

// One statement of progress: the period it covers, whether it holds progress, the percentage and
// the date it refers to.
struct ProgressRecord {
    Time from;
    Time to;
    int valid = 0;
    int percent = 0;
    Time date;

    void Reset() { *this = ProgressRecord(); }
};
