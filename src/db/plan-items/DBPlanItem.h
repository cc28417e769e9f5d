#pragma once

#include "platform/broker/TimestampStruct.h"

// A row of PlanActivity, PlanDuty, or (for deletes) their template tables.
template <class Row, class Other, class TimeT> struct DBPlanItem {
    unsigned id = 0;
    unsigned owner = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
    unsigned info = 0;
};
