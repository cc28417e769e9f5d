#pragma once

#include "platform/broker/TimestampStruct.h"

// A row of table TaskNotDisp.
struct DBPlanPeriode {
    int id = 0;
    int task = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
};
