#pragma once

#include "core/framework/ModelForward.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SharedIds.h"
#include "db/projects/DBProject.h"

// Reads plan project rows alone and appends those the list does not hold yet.
class DBGetEmptyProjectBroker : public SQLBroker
{
public:
    DBGetEmptyProjectBroker(Plan<Time>* plan, ProjectList<Time>* list);
    void CreateIt() override;

private:
    Plan<Time>* plan_;
    ProjectList<Time>* list_;
    unsigned projectId_ = 0;
    char shortTitle_[ProjectTextBufferSize] = {};
    char title_[ProjectTextBufferSize] = {};
    char site_[ProjectTextBufferSize] = {};
    unsigned long color_ = 0;
    int manDays_ = 0;
    int plannedDays_ = 0;
    int startAt_ = 0;
    SharedIds ids_;
};
