#pragma once

#include "platform/broker/TimestampStruct.h"

// A row of table TaskStructure.
struct DBTaskStructure {
    int parent = 0;
    int child = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
    int id = 0;
};
