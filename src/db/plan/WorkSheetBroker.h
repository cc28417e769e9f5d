#pragma once

#include "core/framework/ModelForward.h"
#include "core/plan/WorkSheet.h"
#include "db/framework/ObjectBroker.h"
#include "db/plan/DBWorkSheet.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

// Reads work sheets into a list, resolving their ids against the open plan, and writes them.
class WorkSheetBroker : public ObjectBroker<DBWorkSheet>
{
public:
    WorkSheetBroker();
    int Error(int code, const char* text) override;
    DBWorkSheet* RowRecord() override { return &record; }
    void OnRow(DBWorkSheet* row) override;

    // Indexes the plan's activities and resources, then reads the rows matching the condition.
    void LoadInto(const Plan<Time>& plan, const ProjectList<Time>& projects, const char* condition,
                  WorkSheetList& list);

    // Why a sheet of that many minutes is neither read nor written.
    static std::string DurationFault(std::int64_t minutes);

    DBWorkSheet record;

private:
    void IndexActivities(const ProjectList<Time>& projects);
    void IndexResources(const Plan<Time>& plan);

    WorkSheetList* target_ = nullptr;
    std::map<int, ProjectActivity<Time>*> activities_;
    std::map<int, Resource*> resources_;
    int creating_ = 0;
    std::set<int> read_;
};
