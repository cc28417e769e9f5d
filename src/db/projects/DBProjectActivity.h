/*
 * Holds one project activity row; the fields are the same for plan and template, and TimeT only
 * makes the rows of the two tables distinct types.
 */
#pragma once

#include "db/projects/DBProject.h"
#include "platform/broker/TimestampStruct.h"

// A row of table PlanProjectActivity or TemplateProjectActivity.
template <class TimeT> struct DBProjectActivity {
    int id = 0;
    int project = 0;
    char title[ProjectTextBufferSize] = {};
    char site[ProjectTextBufferSize] = {};
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
    int sz = 0;
    int task = 0;
    TIMESTAMP_STRUCT progressFrom{};
    TIMESTAMP_STRUCT progressTo{};
    int progress = 0;
    TIMESTAMP_STRUCT progressDate{};
    int fixed = 0;
};
