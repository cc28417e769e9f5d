#pragma once

#include "platform/broker/TimestampStruct.h"

// A row of TemplateActivity or TemplateDuty, with the template it belongs to.
template <class Row, class Other, class TimeT> struct DBSkabelonItem {
    unsigned id = 0;
    unsigned owner = 0;
    unsigned skabelon = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
    unsigned info = 0;
};
