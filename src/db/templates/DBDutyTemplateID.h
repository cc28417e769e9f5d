/*
 * Holds a duty template's header as stored, its title in a fixed buffer.
 */
#pragma once

#include "db/templates/DBProjectTemplateID.h"
#include "platform/broker/TimestampStruct.h"

// A row of table DutyTemplatePlan.
struct DBDutyTemplateID {
    int id = 0;
    char title[TemplateTextBufferSize]{};
    int weeks = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
};
