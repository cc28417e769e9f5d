#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/projects/DBProjectActivity.h"

// Rewrites only the period and size of a project-activity row.
template <class TimeT> class UpdateProjectActivityBroker : public ObjectBroker<DBProjectActivity<TimeT>>
{
public:
    explicit UpdateProjectActivityBroker(const char* table);
    DBProjectActivity<TimeT>* RowRecord() override { return &record; }

    DBProjectActivity<TimeT> record;
};

extern template class UpdateProjectActivityBroker<Time>;
extern template class UpdateProjectActivityBroker<TimeSpan>;
