#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/projects/DBProject.h"

// Writes and deletes project rows; runs the project tables' creation statements first.
template <class TimeT> class ProjectBroker : public ObjectBroker<DBProject<TimeT>>
{
public:
    ProjectBroker(const char* table, ProjectList<TimeT>* list);
    int Error(int code, const char* text) override;
    DBProject<TimeT>* RowRecord() override { return &record; }

    DBProject<TimeT> record;

private:
    ProjectList<TimeT>* list_;
    int creating_ = 0;
};

extern template class ProjectBroker<Time>;
extern template class ProjectBroker<TimeSpan>;
