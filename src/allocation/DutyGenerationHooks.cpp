#include "allocation/DutyGenerationHooks.h"

#include "allocation/GenerateCommand.h"
#include "allocation/MakeWorkWeekTemplate.h"
#include "commands/structure/ResourceDutyGeneration.h"
#include "core/catalogues/Person.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanServiceHooks.h"
#include "core/plan/Resource.h"

namespace
{
void GenerateWorkWeek(ActualPlan& plan, Person& person, const Range<Time>& period)
{
    if (!person.GetWorkHourProfile()) return;
    std::unique_ptr<DutyTemplatePlan> week = MakeWorkWeekTemplate(person, period);
    DoCommand(new GenerateCommand(&plan, period, DutyTemplateList{week.get()}, 1));
}

// The duties of an employee just added to the open plan, over the plan's period; not run yet.
Command* GenerateForAddedResource(Resource* resource)
{
    ActualPlan* plan = GetActualPlan();
    Person* person = resource ? resource->GetPerson() : nullptr;
    if (!plan || !person || !person->GetWorkHourProfile()) return nullptr;
    // Employees added to a template's structure get no plan duties.
    if (!plan->GetDutySchema().GetStructure().Contains(resource)) return nullptr;
    const Range<Time> period = plan->GetPeriod();
    std::unique_ptr<DutyTemplatePlan> week = MakeWorkWeekTemplate(*person, period);
    return new GenerateCommand(plan, period, DutyTemplateList{week.get()}, 0);
}
} // namespace

void InstallDutyGenerationHooks()
{
    GetPlanServiceHooks().generateWorkWeek = &GenerateWorkWeek;
    ResourceDutyGeneration() = &GenerateForAddedResource;
}
