#pragma once

#include "platform/broker/TimestampStruct.h"

// A row of PlanActivityAssignment, PlanDutyAssignment or TemplateActivityAssignment.
template <class Row, class Other, class TimeT> struct DBAssignment {
    unsigned id = 0;
    unsigned requirement = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
    int autoAllocated = 0;
};
