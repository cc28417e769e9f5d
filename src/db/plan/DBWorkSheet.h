#pragma once

#include "platform/broker/TimestampStruct.h"

// A row of table WorkSheet; the duration in whole minutes.
struct DBWorkSheet {
    int id = 0;
    int activity = 0;
    int resource = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
    int duration = 0;
};
