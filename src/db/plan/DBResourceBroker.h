#pragma once

#include "core/plan/Structure.h"
#include "core/time/Range.h"
#include "core/time/Time.h"
#include "db/framework/ObjectBroker.h"
#include "db/plan/DBResource.h"

#include <map>
#include <memory>

class Resource;
class SharedIds;

// Table Resource: reads the employee rows of a period and writes single rows.
class DBResourceBroker : public ObjectBroker<DBResource>
{
public:
    using Loaded = std::map<int, std::unique_ptr<Resource>>;

    DBResourceBroker();
    int Error(int code, const char* text) override;
    DBResource* RowRecord() override { return &record_; }
    void OnRow(DBResource* row) override;

    // The rows overlapping the period, as resources of the structure, by id.
    void Select(Structure<Resource>& structure, const Range<Time>& period, Loaded& loaded);
    // Each gives 0 or the code of the failed statement; Insert gives the resource the next id first.
    int Insert(Resource& resource);
    int Update(const Resource& resource);
    int Delete(int id);

private:
    void Fill(const Resource& resource);

    Structure<Resource>* structure_ = nullptr;
    Loaded* loaded_ = nullptr;
    SharedIds* shared_ = nullptr;
    DBResource record_;
    int creating_ = 0;
};
