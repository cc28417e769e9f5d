#pragma once

#include "platform/broker/TimestampStruct.h"

// A row of table Task.
struct DBTask {
    int id = 0;
    int taskType = 0;
    int seq = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
};
