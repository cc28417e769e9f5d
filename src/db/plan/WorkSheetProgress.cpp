/*
 * Turns stored work sheets into the reported progress of project activities.
 * ApplyWorkSheetProgress and RegisterReportedProgress both load the sheets of a period, group
 * their periods by activity and hand each group to the activity's ProgressImp; the first passes
 * over activities that already show a percentage. InstallWorkSheetProgressSource instead leaves a
 * callback with ProgressImp that reads the sheets of one activity on demand.
 */
#include "db/plan/WorkSheetProgress.h"

#include "core/plan/Plan.h"
#include "core/projects/ProgressImp.h"
#include "core/projects/ProjectActivity.h"
#include "db/plan/WorkSheetStorage.h"

#include <map>
#include <vector>

namespace
{
ProgressImp* ImpOf(ProjectActivity<Time>& activity)
{
    // Null when the implementation is of another type, so callers test the result before using it.
    return dynamic_cast<ProgressImp*>(activity.ProgressRef().Implementation());
}

// The stored work sheets of the period, grouped by activity in the order the activities first occur.
struct SheetsByActivity {
    // The map below sorts by pointer, which differs from run to run; this list keeps a repeatable
    // order.
    std::vector<ProjectActivity<Time>*> order;
    std::map<ProjectActivity<Time>*, std::vector<Range<Time>>> periods;
};

SheetsByActivity LoadSheetsByActivity(const Plan<Time>& plan, const ProjectList<Time>& projects,
                                      const Range<Time>& period)
{
    WorkSheetList sheets;
    LoadWorkSheets(&plan, &projects, period, sheets);
    SheetsByActivity grouped;
    for (const auto& sheet : sheets) {
        // Hours not spent on an activity count towards no progress, and a null key would be
        // dereferenced by the callers.
        if (!sheet->activity) continue;
        auto& periods = grouped.periods[sheet->activity];
        // An empty vector means operator[] has just made it, so each activity enters the order
        // once. The test has to come before the push_back.
        if (periods.empty()) grouped.order.push_back(sheet->activity);
        periods.push_back(sheet->period);
    }
    return grouped;
}
} // namespace

void ApplyWorkSheetProgress(const Plan<Time>& plan, const ProjectList<Time>& projects,
                            const Range<Time>& period)
{
    SheetsByActivity grouped = LoadSheetsByActivity(plan, projects, period);
    for (ProjectActivity<Time>* activity : grouped.order) {
        ProgressImp* imp = ImpOf(*activity);
        if (!imp || imp->Percent() != 0) continue;
        imp->ReportedProgress();
        imp->ApplyWorkSheets(grouped.periods[activity]);
    }
}

void RegisterReportedProgress(const Plan<Time>& plan, const ProjectList<Time>& projects,
                              const Range<Time>& period)
{
    SheetsByActivity grouped = LoadSheetsByActivity(plan, projects, period);
    for (ProjectActivity<Time>* activity : grouped.order)
        if (ProgressImp* imp = ImpOf(*activity)) imp->ApplyWorkSheets(grouped.periods[activity]);
}

void InstallWorkSheetProgressSource(const Plan<Time>* plan, const ProjectList<Time>* projects)
{
    if (!plan || !projects) {
        ProgressImp::SetWorkSheetSource(nullptr);
        return;
    }
    // The callback keeps the two raw pointers, so the plan and the project list must outlive it,
    // or be replaced by a call with null first. The plan's period is read at each call, not at
    // installation.
    ProgressImp::SetWorkSheetSource([plan, projects](ProjectActivity<Time>& activity) {
        WorkSheetList sheets;
        LoadWorkSheetsOfActivity(plan, projects, activity, plan->GetPeriod(), sheets);
        std::vector<Range<Time>> periods;
        for (const auto& sheet : sheets)
            periods.push_back(sheet->period);
        return periods;
    });
}
