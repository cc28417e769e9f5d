/*
 * Copies duties from weekly templates onto the days of a plan without inserting them. For each row
 * and day, GenerateDuties picks a template with FindCoveringTemplate, finds the employee's row in
 * it, and turns the plan day into a template day with TemplateDayIndex. Template duties starting
 * on that day are shifted onto the plan day, checked against the row and handed to the caller in
 * created, who then owns them.
 */
#include "allocation/GenerateDuties.h"

#include "core/catalogues/Person.h"
#include "core/catalogues/Vacance.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/StatusProgress.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"

#include <optional>
#include <set>

namespace
{
using TemplateRow = PlanSchemaRow<Resource, Task, TimeSpan>;

// Rows are matched by the identity of the Person object, not by the resource, since plan and
// template have resources of their own.
const TemplateRow* FindTemplateRow(const DutyTemplatePlan& dutyTemplate, const Person* person)
{
    for (const TemplateRow* row : dutyTemplate.GetDutySchema())
        if (row->GetItem() && row->GetItem()->GetPerson() == person) return row;
    return nullptr;
}

// The first vacancy reaching past midnight of the duty's first day and starting before midnight
// of its last day marks it, also when it does not reach the duty's hours.
void MarkAbsence(Duty& duty, const Person& person)
{
    const Range<Time> period = duty.GetPeriod();
    const Time firstMidnight = Day<Time>(period.From()).AsTime();
    const Time lastMidnight = Day<Time>(period.To()).AsTime();
    for (const auto& entry : person.GetVacancies()) {
        const Range<Time>& vacancy = entry.second->GetPeriod();
        if (firstMidnight < vacancy.To() && vacancy.From() < lastMidnight) {
            duty.SetVacancyConflict(1);
            return;
        }
    }
}
} // namespace

DutyTemplatePlan* FindCoveringTemplate(const DutyTemplateList& templates, const Time& day)
{
    DutyTemplatePlan* best = nullptr;
    std::optional<int> bestLength;
    for (DutyTemplatePlan* dutyTemplate : templates) {
        // Leaving out templates without weeks here also protects TemplateDayIndex, which divides
        // by the number of weeks.
        if (!dutyTemplate || dutyTemplate->GetWeeks() <= 0) continue;
        const Range<Time>& validity = dutyTemplate->GetRecord().period;
        if (!(validity.From() <= day && day < validity.To())) continue;
        const int length = WholeDaysBetween(validity.To(), validity.From());
        // The strict comparison keeps the earlier template on a tie. With validities of 365 and 7
        // days both covering the day, the one of 7 days wins wherever it stands in the list.
        if (!bestLength || length < *bestLength) {
            best = dutyTemplate;
            bestLength = length;
        }
    }
    return best;
}

int TemplateDayIndex(const DutyTemplatePlan& dutyTemplate, const Time& day)
{
    Time anchor = dutyTemplate.GetRecord().period.From();
    // Moves back to the Monday of the starting week, so that cycle weeks change on Mondays even
    // when the validity starts midweek.
    anchor.SubtractDays(anchor.Weekday());
    const int weeks = WholeDaysBetween(day, anchor) / 7;
    // Example with a two-week template: a Wednesday 9 days after the anchor gives 9 / 7 = 1, cycle
    // week 1 and index 2 + 7 = 9. A week later, 16 / 7 = 2 gives cycle week 0 and index 2. The day
    // must not lie before the anchor, which holds for a day the template covers.
    const int cycleWeek = weeks % dutyTemplate.GetWeeks();
    return day.Weekday() + 7 * cycleWeek;
}

void GenerateDuties(Plan<Time>& plan, const Range<Time>& period, const DutyTemplateList& templates,
                    std::vector<Duty*>& created, std::vector<std::unique_ptr<DirtyHandler>>& handlers,
                    int silent)
{
    for (DutyRow* row : plan.GetDutySchema()) {
        Person* person = row->GetItem() ? row->GetItem()->GetPerson() : nullptr;
        // Starts of this row's new duties: two copies never share a key of the row.
        std::set<Time> starts;
        // A row without a person skips all days but still reaches the progress step below, so the
        // steps match the row count.
        for (Time day = period.From(); person && day < period.To(); day.AddDays(1)) {
            DutyTemplatePlan* dutyTemplate = FindCoveringTemplate(templates, day);
            if (!dutyTemplate) continue;
            const TemplateRow* templateRow = FindTemplateRow(*dutyTemplate, person);
            if (!templateRow) continue;
            // Added before the duties are looked at, so a served day gets its handler even when no
            // duty is copied for it.
            handlers.push_back(std::make_unique<DirtyHandler>(*row));

            const int index = TemplateDayIndex(*dutyTemplate, day);
            const TimeSpan shift(index, 0, 0, 0);
            for (const auto& entry : *templateRow) {
                const Range<TimeSpan> span = entry.second->GetPeriod();
                // Only the start decides the day. A night duty from day 9 22:00 to day 10 06:00
                // belongs to index 9; less the shift of 9 days it runs from 22:00 to 06:00 of the
                // next plan day.
                if (span.From().Days() != index) continue;
                const Range<Time> copy(day.Plus(span.From() - shift), day.Plus(span.To() - shift));
                if (!(copy.From() < copy.To()) || row->Find(copy.From()) || !row->CanPlace(copy)) continue;
                // The row does not hold the new copies yet, so the checks above cannot see them;
                // of two template duties with the same start, the first one met is kept.
                if (!starts.insert(copy.From()).second) continue;
                auto* duty = new Duty(row, copy, person->GetRequirements());
                duty->SetDutyTypeId(entry.second->GetDutyTypeId());
                MarkAbsence(*duty, *person);
                created.push_back(duty);
            }
        }
        if (!silent) StepStatusProgress();
    }
}
