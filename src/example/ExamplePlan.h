#pragma once

#include "core/plan/DutyTemplateID.h"
#include "core/plan/PlanID.h"
#include "core/plan/ProjectTemplateID.h"

#include <vector>

class ExampleRandom;
struct ExampleCatalogue;
struct ExampleScale;

// The example's one plan, written in two rounds through the open plan of the program: first its
// rows (a task per work team with rows under it, every employee with the duties of the work-hour
// profile), which the duty templates need stored; then its content (the projects dropped from
// the templates with notes, progress and deadlines, the duties generated from the duty templates
// and the automatic allocation). Each round ends with "Save plan". The plan stays open between
// the rounds and is closed after the second.
class ExamplePlan
{
public:
    ExamplePlan(ExampleRandom& random, const ExampleScale& scale, const ExampleCatalogue& catalogue);
    ExamplePlan(const ExamplePlan&) = delete;
    ExamplePlan& operator=(const ExamplePlan&) = delete;
    // Closes the plan if it is still open.
    ~ExamplePlan();

    // Stores the plan record over the period and opens it. 0, or the code of the failed write.
    int Open(const char* name, const Range<Time>& period);
    // False when the save failed.
    bool WriteRows();
    // False when the save failed or a template could not be read.
    bool WriteContent(const std::vector<ProjectTemplateID>& templates,
                      const std::vector<DutyTemplateID>& duties);

    const PlanID& GetRecord() const { return record_; }

private:
    ExampleRandom& random_;
    const ExampleScale& scale_;
    const ExampleCatalogue& catalogue_;
    PlanID record_;
};
