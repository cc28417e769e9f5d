#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

#include <functional>

class ActualPlan;
class DutyTemplatePlan;
class Person;
class PlanID;
class PlanInstance;
class TemplatePlan;
struct PlanLoadGaps;

// What the plans need of the layers above the model: the loaders and savers of their content,
// the plan register, the project loader and the work-week generation. The application installs
// them at start-up; an empty hook does nothing (a saver that is missing saves nothing and
// answers false).
struct PlanServiceHooks {
    std::function<void(ActualPlan&)> loadPlan;
    // True when everything was written; false leaves the plan as it was before the save.
    std::function<bool(ActualPlan&)> savePlan;
    std::function<void(TemplatePlan&)> loadProjectTemplate;
    std::function<bool(TemplatePlan&)> saveProjectTemplate;
    std::function<void(DutyTemplatePlan&)> loadDutyTemplate;
    std::function<bool(DutyTemplatePlan&)> saveDutyTemplate;
    // Writes the plan row (id, name, period, changed flag and period).
    std::function<void(PlanID&)> updatePlanRecord;
    // Reads one stored project into the plan's project list; false when nothing was read.
    std::function<bool(ActualPlan&, int projectId)> loadPlanProjectById;
    // Builds the employee's work-week duty template over the period and runs its silent
    // generation through DoCommand on the plan, then deletes the template.
    std::function<void(ActualPlan&, Person&, const Range<Time>&)> generateWorkWeek;
    // Publishes the event that much of the plan changed.
    std::function<void(PlanInstance*)> publishPlanChanged;
    // Tells the user once what an open could not take from the stored data: why the plan of the row
    // was not opened (the failure of the gaps), or, once the plan is shown, the rows it left out.
    std::function<void(const PlanID&, const PlanLoadGaps&)> tellLoadGaps;
};

PlanServiceHooks& GetPlanServiceHooks();
