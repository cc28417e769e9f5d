#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

#include <memory>

class DutyTemplatePlan;
class Person;
class Resource;

// A one-week duty template, valid over the period, that holds the employee's working hours: one
// duty with the employee's first application per working weekday of the work-hour profile. Never
// stored; only one is in use at a time. Without a profile the template holds no duties.
std::unique_ptr<DutyTemplatePlan> MakeWorkWeekTemplate(Person& person, const Range<Time>& period);

// Appends the resource to the template's duty side, makes its row and the week's duties.
void FillWorkWeek(DutyTemplatePlan& dutyTemplate, Resource* resource);
