#pragma once

#include "platform/broker/TimestampStruct.h"

// A row of table Resource: one employee row of a plan's duty side.
struct DBResource {
    int id = 0;
    int seq = 0;
    int resourceType = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
};
