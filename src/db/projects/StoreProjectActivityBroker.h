/*
 * Declares a broker whose one public record is filled by the caller before a write; each use
 * overwrites the last, so no values may be left over.
 */
#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/projects/DBProjectActivity.h"

// Writes and deletes whole project-activity rows.
template <class TimeT> class StoreProjectActivityBroker : public ObjectBroker<DBProjectActivity<TimeT>>
{
public:
    explicit StoreProjectActivityBroker(const char* table);
    DBProjectActivity<TimeT>* RowRecord() override { return &record; }

    DBProjectActivity<TimeT> record;
};

extern template class StoreProjectActivityBroker<Time>;
extern template class StoreProjectActivityBroker<TimeSpan>;
