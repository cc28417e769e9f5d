#pragma once

#include "core/framework/ModelForward.h"
#include "printing/ListPrinterServer.h"

#include <memory>
#include <vector>

class ActivityPlanPrint;
class PrintOutActivity;

// The activity schedule's server: one list per row set, each on new pages.
class ActivityPlanPrinter : public ListPrinterServer
{
public:
    // The row sets are not owned; the lists over them are.
    ActivityPlanPrinter(Page* medium, const std::vector<std::unique_ptr<PrintOutActivity>>& rowSets);
    ~ActivityPlanPrinter() override;

private:
    std::vector<std::unique_ptr<ActivityPlanPrint>> prints_;
};

// Records the activity schedule of the projects on the medium: every activity of every project in
// order, with its requirements in runs of as many groups as a page holds, each run on new pages.
void LayoutActivitySchedule(Page* medium, const ProjectList<Time>& projects);
