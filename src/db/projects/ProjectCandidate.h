#pragma once

#include "db/projects/DBProject.h"

// One plan project found by the project search.
struct ProjectCandidate {
    int id = 0;
    char shortTitle[ProjectTextBufferSize] = {};
    char title[ProjectTextBufferSize] = {};
    char site[ProjectTextBufferSize] = {};
    unsigned long color = 0;
    int manDays = 0;
    int plannedDays = 0;
};
