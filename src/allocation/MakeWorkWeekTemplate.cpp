/*
 * Turns an employee's work-hour profile into a one-week duty template, so that ordinary duty
 * generation can also produce working hours. MakeWorkWeekTemplate sets up the template and its
 * single resource, and FillWorkWeek adds the row and a duty for each working weekday. The template
 * uses a shared static record whose period is rewritten on each call, so one template should be
 * finished with before the next is made.
 */
#include "allocation/MakeWorkWeekTemplate.h"

#include "core/catalogues/Person.h"
#include "core/catalogues/WorkHourProfile.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"

namespace
{
using TemplateRow = PlanSchemaRow<Resource, Task, TimeSpan>;
using TemplateDuty = PlanItem<Resource, Task, TimeSpan>;
using TemplateApplication = Requirement<Resource, Task, TimeSpan>;

DutyTemplateID& WorkWeekRecord()
{
    static DutyTemplateID record = [] {
        DutyTemplateID r;
        r.id = 1;
        // With a one-week cycle TemplateDayIndex reduces to the weekday, 0 to 6, which matches the
        // day offsets FillWorkWeek gives its duties.
        r.weeks = 1;
        return r;
    }();
    return record;
}
} // namespace

std::unique_ptr<DutyTemplatePlan> MakeWorkWeekTemplate(Person& person, const Range<Time>& period)
{
    DutyTemplateID& record = WorkWeekRecord();
    record.period = period;
    auto dutyTemplate = std::make_unique<DutyTemplatePlan>(record);
    auto& resources = dutyTemplate->GetDutySchema().GetStructure();
    FillWorkWeek(*dutyTemplate, new Resource(&resources, 1, 1, &person, period));
    return dutyTemplate;
}

void FillWorkWeek(DutyTemplatePlan& dutyTemplate, Resource* resource)
{
    auto& schema = dutyTemplate.GetDutySchema();
    schema.GetStructure().Append(resource);
    // Rows are made from the structure, so the resource has to be appended first for FindRow to
    // find its row.
    schema.CreateRows();
    TemplateRow* row = schema.FindRow(resource);
    Person* person = resource->GetPerson();
    const WorkHourProfile* profile = person ? person->GetWorkHourProfile() : nullptr;
    if (!row || !profile) return;
    // Stays null for an employee without applications; the duties are still made, each with an
    // application that has no entry.
    ResourceRequirement* entry =
        person->GetRequirements().empty() ? nullptr : person->GetRequirements().front().get();
    for (int i = 0; i < WorkHourProfile::DaysPerWeek; ++i) {
        const WorkHourDay& day = profile->GetDays()[static_cast<std::size_t>(i)];
        if (day.off != 0) continue;
        const TimeSpan shift(i, 0, 0, 0);
        // Moves the hours of the day to their place in the week: for i = 2, 08:00 to 16:00 becomes
        // day 2 08:00 to day 2 16:00.
        const Range<TimeSpan> period(day.period.From().Plus(shift), day.period.To().Plus(shift));
        // A day whose hours end before they begin gives no duty.
        if (!(period.From() < period.To())) continue;
        auto* duty = new TemplateDuty(row, period, 0);
        // One duty a weekday, so no start is taken; a row that refused one all the same keeps it out.
        if (!row->Place(period.From(), duty)) {
            // A refused duty is not in the row, so it still belongs to this function.
            delete duty;
            continue;
        }
        duty->GetRequirements().Append(new TemplateApplication(duty, period, entry, 0));
    }
}
