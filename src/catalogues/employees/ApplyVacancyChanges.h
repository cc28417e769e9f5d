#pragma once

#include "catalogues/employees/VacanceHandle.h"

#include <memory>
#include <utility>
#include <vector>

class Person;

// The vacancy register's pending changes: per employee, in the order the employees came in, the
// rows in list order.
using VacanceHandleList = std::vector<std::unique_ptr<VacanceHandle>>;
using VacanceHandleMap = std::vector<std::pair<Person*, VacanceHandleList>>;

// Commits every handle in map and list order and, when any commit wrote, publishes the period
// they affected together. The running bounds start at 2030-01-01 and 1980-01-01 and take part in
// the minimum and the maximum. Answers 1 when something was written.
int ApplyVacancyChanges(VacanceHandleMap& handles);
