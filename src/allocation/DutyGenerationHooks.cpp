#include "allocation/DutyGenerationHooks.h"

#include "allocation/GenerateCommand.h"
#include "allocation/MakeWorkWeekTemplate.h"
#include "commands/ResourceDutyGeneration.h"
#include "core/ActualPlan.h"
#include "core/ActualPlanPtr.h"
#include "core/DutyTemplatePlan.h"
#include "core/Person.h"
#include "core/PlanServiceHooks.h"
#include "core/Resource.h"
#include "core/UndoRegistry.h"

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
