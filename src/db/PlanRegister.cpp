/*
 * Reads the plan ids into memory and writes single plan records, each write through a fresh
 * PlanIDBroker whose record is filled from the plan. The write functions hand back the broker's
 * result code.
 */
#include "db/PlanRegister.h"

#include "core/PlanID.h"
#include "core/PlanIDMap.h"
#include "db/PlanIDBroker.h"
#include "db/TableHelpers.h"

void LoadPlanIDs()
{
    // Emptied before the read, so plans no longer in the table do not linger in the map.
    GetPlanIDMap().DeleteAll();
    PlanIDBroker reader;
    reader.AutoSelect(nullptr, nullptr, 0);
}

int InsertPlanRecord(PlanID& plan)
{
    // An empty table gives MaxId 0 and so id 1; the caller's plan receives the id too.
    plan.id = static_cast<int>(MaxId("Plan") + 1);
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
