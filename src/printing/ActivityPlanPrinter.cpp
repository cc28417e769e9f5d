/*
 * Cuts the requirements of each activity into runs that fit a page, makes a row set for each run
 * and prints them all through one server. The server wraps each row set in a list that keeps a
 * reference to it, so the row sets must outlive the server.
 */
#include "printing/ActivityPlanPrinter.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "printing/ActivityPlanPrint.h"
#include "printing/PrintOutActivity.h"

ActivityPlanPrinter::ActivityPlanPrinter(Page* medium,
                                         const std::vector<std::unique_ptr<PrintOutActivity>>& rowSets)
    : ListPrinterServer(medium)
{
    for (const auto& rows : rowSets) {
        prints_.push_back(std::make_unique<ActivityPlanPrint>(*rows));
        // The server gets a plain pointer; the list stays at its address when the vector grows.
        AddPrinter(prints_.back().get());
    }
}

ActivityPlanPrinter::~ActivityPlanPrinter() = default;

void LayoutActivitySchedule(Page* medium, const ProjectList<Time>& projects)
{
    std::vector<std::unique_ptr<PrintOutActivity>> rowSets;
    const std::size_t perPage = ActivityPlanPrint::GroupsPerPage;
    for (const Project<Time>* project : projects)
        for (ProjectActivity<Time>* activity : project->GetActivities()) {
            // Requirements beyond a page's groups go to a page of their own, so none falls off the
            // right edge.
            const std::size_t requirements = activity->RequirementsRef().size();
            std::size_t first = 0;
            // The body runs at least once, so an activity without requirements still gets a row
            // set. With 4 groups per page, 10 requirements give runs starting at 0, 4 and 8, and
            // exactly 4 give one run.
            do {
                rowSets.push_back(std::make_unique<PrintOutActivity>(activity, first, perPage));
                first += perPage;
            } while (first < requirements);
        }
    ActivityPlanPrinter server(medium, rowSets);
    server.PrintAll();
}
