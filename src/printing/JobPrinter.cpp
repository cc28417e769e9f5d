/*
 * Builds one print per matching activity, in project and then activity order, and has a server run
 * them in that order. Activities with zero requirement days or outside the period get none.
 */
#include "printing/JobPrinter.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "printing/JobPrint.h"

#include <memory>

JobPrinter::JobPrinter(Page* medium, const std::vector<JobPrint*>& prints)
    : ListPrinterServer(medium, std::vector<ListPrinter*>(prints.begin(), prints.end()))
{
}

void LayoutJobDescriptions(Page* medium, const ProjectList<Time>& projects, const Range<Time>& period)
{
    // Keeps the prints alive until PrintAll returns, since the printer holds bare pointers; these
    // stay valid when the vector grows.
    std::vector<std::unique_ptr<JobPrint>> owned;
    std::vector<JobPrint*> prints;
    for (const Project<Time>* project : projects)
        for (const ProjectActivity<Time>* activity : project->GetActivities()) {
            if (activity->GetRequirementDays() == 0) continue;
            if (!Range<Time>(activity->Start(), activity->End()).Overlaps(period)) continue;
            owned.push_back(std::make_unique<JobPrint>(activity));
            prints.push_back(owned.back().get());
        }
    JobPrinter printer(medium, prints);
    printer.PrintAll();
}
