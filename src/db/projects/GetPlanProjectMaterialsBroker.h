#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "platform/broker/TimestampStruct.h"

// Reads the scheduling values of the materials of the activities of a plan period into the
// material lists of the loaded activities.
class GetPlanProjectMaterialsBroker : public SQLBroker
{
public:
    GetPlanProjectMaterialsBroker(ProjectList<Time>* list, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    int creating_ = 0;
    unsigned activity_ = 0;
    unsigned project_ = 0;
    int offset_ = 0;
    int state_ = 0;
    TIMESTAMP_STRUCT delivery_{};
    int leadTime_ = 0;
    ProjectList<Time>* list_;
};
