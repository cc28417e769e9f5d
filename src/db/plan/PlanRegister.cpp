#include "db/plan/PlanRegister.h"

#include "core/plan/PlanID.h"
#include "core/plan/PlanIDMap.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/TableHelpers.h"
#include "db/plan/PlanIDBroker.h"

#include <algorithm>

void LoadPlanIDs()
{
    GetPlanIDMap().DeleteAll();
    ReadAndTell("the plans", [] {
        PlanIDBroker reader;
        reader.AutoSelect(nullptr, nullptr, 0);
    });
}

int InsertPlanRecord(PlanID& plan)
{
    // Above every row of the table and every plan listed: a listed plan whose row another program
    // removed still holds its id here.
    const unsigned listed = static_cast<unsigned>(std::max(0, GetPlanIDMap().LargestId()));
    const int id = NextTableId("Plan", listed);
    if (id == 0) return -1;
    plan.id = id;
    PlanIDBroker writer;
    writer.Fill(plan);
    return writer.InsertThing(&writer.record);
}

int UpdatePlanRecord(const PlanID& plan)
{
    PlanIDBroker writer;
    writer.Fill(plan);
    return writer.UpdateThing(&writer.record);
}

int DeletePlanRecord(const PlanID& plan)
{
    PlanIDBroker writer;
    writer.Fill(plan);
    return writer.DeleteThing(&writer.record);
}
