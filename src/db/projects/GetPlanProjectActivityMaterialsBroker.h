/*
 * Fetches each row into its own buffers and appends a record built from them to the caller's list;
 * the whole read runs inside the constructor.
 */
#pragma once

#include "core/projects/MaterialStatus.h"
#include "db/framework/ColumnText.h"
#include "db/framework/SQLBroker.h"
#include "platform/broker/TimestampStruct.h"

// Reads the stored materials of one plan activity in full into a material list.
class GetPlanProjectActivityMaterialsBroker : public SQLBroker
{
public:
    GetPlanProjectActivityMaterialsBroker(MaterialList* into, int activity, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    int creating_ = 0;
    unsigned provider_ = 0;
    char externalId_[ColumnBufferSize(254)] = {};
    char title_[ColumnBufferSize(254)] = {};
    char unit_[ColumnBufferSize(50)] = {};
    char amount_[ColumnBufferSize(50)] = {};
    int offset_ = 0;
    int state_ = 0;
    TIMESTAMP_STRUCT delivery_{};
    int leadTime_ = 0;
    // Given by the caller, not fetched; it names the activity when a row is left out.
    int activity_;
    MaterialList* into_;
};
