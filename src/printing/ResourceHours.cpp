/*
 * Sums the hours each employee works on an activity and turns the sums into texts.
 * CollectResourceHours makes the list, and the two text functions read it in the same order, one
 * giving hours and the other initials.
 */
#include "printing/ResourceHours.h"

#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/DateTexts.h"

#include <algorithm>

std::vector<ResourceHours> CollectResourceHours(ProjectActivity<Time>* activity)
{
    std::vector<ResourceHours> hours;
    for (const auto& entry : activity->PlanItemsRef())
        for (const auto* requirement : entry.second->GetRequirements())
            for (const auto& piece : requirement->GetAssignments()) {
                // An assignment without a partner has no employee behind it and adds nothing.
                // Otherwise the partner leads through its requirement and plan item to the row,
                // whose item is the employee.
                const auto* partner = piece.second->GetPartner();
                if (!partner) continue;
                Resource* employee = partner->GetRequirement()->GetPlanItem()->GetRow()->GetItem();
                auto found = std::find_if(hours.begin(), hours.end(), [employee](const ResourceHours& h) {
                    return h.resource == employee;
                });
                // Inserting may move the vector's storage, so found is taken anew from insert.
                // Appending keeps the order of first appearance.
                if (found == hours.end()) found = hours.insert(hours.end(), ResourceHours{employee, 0, {}});
                const Range<Time>& period = piece.second->GetRange();
                found->minutes += period.To().ToMinutes() - period.From().ToMinutes();
                // A piece that runs past midnight counts only for the day it starts on. The set
                // holds a day once however many pieces start on it, and keeps the days in
                // ascending order for the text.
                found->days.insert(period.From().DayNumber());
            }
    return hours;
}

std::string AppendResourceHoursText(const std::vector<ResourceHours>& hours, int workingDays)
{
    std::string text;
    for (const ResourceHours& entry : hours) {
        if (!text.empty()) text += "\n";
        // Minutes below ten get a leading zero: 125 minutes give "2:05".
        const int minutes = entry.minutes % 60;
        text += std::string(" ") + entry.resource->GetName() + " : " + std::to_string(entry.minutes / 60) +
                ":" + (minutes < 10 ? "0" : "") + std::to_string(minutes);
        // The weekdays are listed only when the number of days differs from workingDays: with 5
        // working days, an employee on 5 days gets no brackets.
        if (static_cast<int>(entry.days.size()) != workingDays) {
            text += " (";
            bool first = true;
            for (int day : entry.days) {
                if (!first) text += " - ";
                first = false;
                text += WeekdayName(Time(day, 0));
            }
            text += ")";
        }
    }
    return text;
}

std::string AppendResourceInitialsText(const std::vector<ResourceHours>& hours)
{
    std::string text;
    for (std::size_t i = 0; i < hours.size(); ++i)
        text += std::string(i ? "," : "") + " " + hours[i].resource->GetShortName();
    return text;
}
