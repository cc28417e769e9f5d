/*
 * Carries one plan material from the model to its table row, in fixed-size text buffers that the
 * insert broker binds by member. Fill does the whole conversion, so a record is ready to insert
 * once it returns.
 */
#pragma once

#include "core/projects/MaterialRecord.h"
#include "db/framework/ColumnText.h"
#include "db/framework/TimestampConversion.h"

// A row of PlanProjectActivityMaterial: external id and title up to 254 characters, unit and
// amount up to 50.
struct DBMaterial {
    unsigned id = 0;
    unsigned projectActivity = 0;
    unsigned provider = 0;
    char external_id[ColumnBufferSize(254)] = {};
    char title[ColumnBufferSize(254)] = {};
    char unit[ColumnBufferSize(50)] = {};
    char amount[ColumnBufferSize(50)] = {};
    int offset = 0;
    int state = 0;
    TIMESTAMP_STRUCT delivery{};
    int deliveryTimeSpan = 0;

    // The reset comes first so that nothing of an earlier row survives in a reused record. Both
    // ids are the caller's to supply.
    void Fill(unsigned materialId, unsigned activityId, const MaterialRecord& material)
    {
        *this = DBMaterial{};
        id = materialId;
        projectActivity = activityId;
        provider = static_cast<unsigned>(material.provider);
        CopyColumnText(external_id, material.externalId.Chars(), 254);
        CopyColumnText(title, material.title.Chars(), 254);
        CopyColumnText(unit, material.unit.Chars(), 50);
        CopyColumnText(amount, material.amount.Chars(), 50);
        offset = material.offset;
        state = material.state;
        delivery = TimeToTimestamp(material.delivery);
        // The lead time is stored under the column name deliveryTimeSpan.
        deliveryTimeSpan = material.leadTime;
    }
};
