#pragma once

#include "platform/broker/TimestampStruct.h"

// One row of table SpecialDate.
struct DBSpecialDate {
    TIMESTAMP_STRUCT dato{};
};
