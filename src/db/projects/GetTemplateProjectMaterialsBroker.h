#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/ColumnText.h"
#include "db/framework/SQLBroker.h"

// Reads the materials of a template project in full into its activities' material lists.
class GetTemplateProjectMaterialsBroker : public SQLBroker
{
public:
    GetTemplateProjectMaterialsBroker(Project<TimeSpan>* project, const char* sql);
    int Error(int code, const char* text) override;
    void CreateIt() override;

private:
    int creating_ = 0;
    unsigned activity_ = 0;
    unsigned provider_ = 0;
    char externalId_[ColumnBufferSize(254)] = {};
    char title_[ColumnBufferSize(254)] = {};
    char unit_[ColumnBufferSize(50)] = {};
    char amount_[ColumnBufferSize(50)] = {};
    int offset_ = 0;
    Project<TimeSpan>* project_;
};
