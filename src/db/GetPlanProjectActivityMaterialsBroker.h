#pragma once

#include "core/ModelForward.h"
#include "db/SQLBroker.h"
#include "platform/broker/TimestampStruct.h"

// Reads the scheduling values of the materials of one plan activity into its material list.
class GetPlanProjectActivityMaterialsBroker : public SQLBroker
{
public:
    GetPlanProjectActivityMaterialsBroker(ProjectActivity<Time>* activity, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    int creating_ = 0;
    int offset_ = 0;
    int state_ = 0;
    TIMESTAMP_STRUCT delivery_{};
    int leadTime_ = 0;
    ProjectActivity<Time>* activity_;
};
