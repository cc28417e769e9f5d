/*
 * Gives the Plan columns a plain memory layout for PlanIDBroker to bind, read and write.
 */
#pragma once

#include "db/framework/ColumnText.h"
#include "platform/broker/TimestampStruct.h"

// A row of table Plan.
struct DBPlanID {
    int id = 0;
    TIMESTAMP_STRUCT fra{};
    TIMESTAMP_STRUCT til{};
    char tekst[NameBufferSize]{};
    int changed = 0;
    TIMESTAMP_STRUCT changed_from{};
    TIMESTAMP_STRUCT changed_to{};
};
