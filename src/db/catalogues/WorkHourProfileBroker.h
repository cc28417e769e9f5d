#pragma once

#include "db/catalogues/DBWorkHourProfile.h"
#include "db/framework/ObjectBroker.h"
#include <set>

// Table WorkHourProfile: the work-hour profiles. Reading files every new row in the profile list.
class WorkHourProfileBroker : public ObjectBroker<DBWorkHourProfile>
{
public:
    WorkHourProfileBroker();
    int Error(int code, const char* text) override;
    DBWorkHourProfile* RowRecord() override { return &record; }
    void OnRow(DBWorkHourProfile* row) override;

    // Each gives 0, or the code of the failed statement. Insert first gives the profile the next
    // id of the table.
    int Insert(WorkHourProfile& profile);
    int Update(const WorkHourProfile& profile);
    int Delete(const WorkHourProfile& profile);

    DBWorkHourProfile record;
    int creating = 0;
    // The ids read, so that a second row of one id is seen.
    std::set<long long> read_;
};
