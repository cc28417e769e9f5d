#pragma once

#include "db/catalogues/DBVagtType.h"
#include "db/framework/ObjectBroker.h"
#include <set>

// Table DutyType: the duty types. Reading files every row in the duty-type list.
class VagtTypeBroker : public ObjectBroker<DBVagtType>
{
public:
    VagtTypeBroker();
    int Error(int code, const char* text) override;
    DBVagtType* RowRecord() override { return &record; }
    void OnRow(DBVagtType* row) override;

    // Each gives 0, or the code of the failed statement. Insert first gives the duty type the
    // next id of the table.
    int Insert(VagtType& duty);
    int Update(const VagtType& duty);
    int Delete(const VagtType& duty);

    DBVagtType record;
    int creating = 0;
    // The ids read, so that a second row of one id is seen.
    std::set<long long> read_;
};
