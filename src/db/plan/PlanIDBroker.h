#pragma once

#include "db/framework/ObjectBroker.h"
#include "db/plan/DBPlanID.h"

class PlanID;

// Table Plan, the register of plans. Rows are addressed by id and changed together.
class PlanIDBroker : public ObjectBroker<DBPlanID>
{
public:
    PlanIDBroker();
    int Error(int code, const char* text) override;
    DBPlanID* RowRecord() override { return &record; }
    // Every row read goes into the plan cache.
    void OnRow(DBPlanID* row) override;

    void Fill(const PlanID& plan);

    DBPlanID record;

private:
    int creating_ = 0;
};
