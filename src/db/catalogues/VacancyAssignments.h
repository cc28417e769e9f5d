#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

class Person;

// Deletes from the stored plans every assignment of the employee's duties that overlap the period
// (a duty counts whole, also its parts outside the period), the pairs of those duty assignments
// and the activity assignments paired with them. The duties, their applications and the plan
// model in memory stay. One transaction: gives 0 when all of it was deleted, else the code of the
// failed statement and nothing is deleted. Tables that do not exist yet hold nothing to delete.
int DeleteVacancyAssignments(const Person& person, const Range<Time>& period);
