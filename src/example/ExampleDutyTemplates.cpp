/*
 * Stores the two rotas as duty templates and fills them with duties. WriteExampleDutyTemplates
 * chooses the periods of validity, and WriteTemplate stores a header, loads the template plan made
 * from it and asks a shift function about every day of the cycle. The employee rows come with the
 * loaded plan, so the rows of the example plan must have been stored before. An employee's place
 * in the catalogue's rota list decides the shifts.
 */
#include "example/ExampleDutyTemplates.h"

#include "commands/plan-items/AddPlanItemCommand.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/VagtType.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "db/templates/DutyTemplateRegister.h"
#include "example/ExampleCatalogue.h"

#include <algorithm>

namespace
{
// The duty types of the catalogue, in its order.
enum Shift { Early, DayShift, Late, Saturday };

// The shift of the rota's employee on a weekday (0 Monday) of a week of the cycle; -1 for none.
using ShiftOf = int (*)(int employee, int week, int weekday);

// Employees with even and odd places swap between day and early shifts from week to week: employee
// 0 has days in week 0 and earlies in week 1, employee 1 the reverse. Saturdays go by fours, so in
// a two-week cycle employees 0 and 4 work the first, 1 and 5 the second, and 2 and 3 none.
int SiteRota(int employee, int week, int weekday)
{
    if (weekday < 5) return (employee + week) % 2 == 0 ? DayShift : Early;
    if (weekday == 5 && employee % 4 == week % 4) return Saturday;
    return -1;
}

int ShortWeek(int, int, int weekday)
{
    return weekday < 4 ? DayShift : -1;
}

Time Monday(const Time& t)
{
    Time day;
    day.SetToDateOf(t);
    return day.AddDays(-day.Weekday());
}

int WriteTemplate(const ExampleCatalogue& catalogue, const char* title, int weeks, const Range<Time>& valid,
                  ShiftOf shift, DutyTemplateID& header)
{
    header.title.AssignChars(title);
    header.weeks = weeks;
    header.period = valid;
    if (int code = InsertDutyTemplateID(header)) return code;
    DutyTemplatePlan plan(header);
    plan.Load();
    for (auto* row : plan.GetDutySchema()) {
        Person* person = row->GetItem()->GetPerson();
        const auto onRota = std::find(catalogue.rota.begin(), catalogue.rota.end(), person);
        // Rows of employees outside the rota stay empty, as their work-hour profile gives them
        // duties.
        if (onRota == catalogue.rota.end()) continue;
        const int employee = static_cast<int>(onRota - catalogue.rota.begin());
        for (int day = 0; day < weeks * 7; ++day) {
            const int which = shift(employee, day / 7, day % 7);
            if (which < 0) continue;
            const VagtType* duty = catalogue.dutyTypes[static_cast<std::size_t>(which)];
            // Template times count from the start of the cycle, so the duty type's hours are moved
            // by whole days: a duty from 7:00 on day 8, the second Tuesday, starts at 8 days and 7
            // hours.
            const TimeSpan start(day, 0, 0, 0);
            const Range<TimeSpan> span(start.Plus(duty->GetPeriod().From()),
                                       start.Plus(duty->GetPeriod().To()));
            DoCommand(
                new AddPlanItemCommand<Resource, Task, TimeSpan>(row, span, person->GetRequirements(), duty));
        }
    }
    return plan.Save() ? 0 : 1;
}
} // namespace

int WriteExampleDutyTemplates(const ExampleCatalogue& catalogue, const Range<Time>& period,
                              std::vector<DutyTemplateID>& headers)
{
    const Time first = Monday(period.From());
    Time yearOn = first;
    // 52 whole weeks, so the validity ends on a Monday and holds 26 full cycles of two weeks.
    yearOn.AddDays(364);
    DutyTemplateID site;
    if (int code = WriteTemplate(catalogue, "Site rota", 2, Range<Time>(first, yearOn), &SiteRota, site))
        return code;
    headers.push_back(site);
    // Three weeks from the Monday nearest the middle of the plan.
    Time middle = first;
    // Dividing before multiplying keeps the result on a Monday: 84 days give 84 / 14 * 7 - 7 = 35,
    // so the three weeks run from day 35 to day 56. With fewer than 21 days the end falls after
    // the plan, and the test below leaves this template out.
    middle.AddDays(WholeDaysBetween(period.To(), first) / 14 * 7 - 7);
    Time end = middle;
    end.AddDays(21);
    if (end <= period.To()) {
        DutyTemplateID shortWeek;
        if (int code = WriteTemplate(catalogue, "Short-week rota", 1, Range<Time>(middle, end), &ShortWeek,
                                     shortWeek))
            return code;
        headers.push_back(shortWeek);
    }
    return 0;
}
