#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

#include <vector>

class ExampleRandom;
class Person;
class Qualification;
class TaskType;
class VagtType;
class WorkHourProfile;
struct ExampleScale;

// The work teams of the firm, in the order of ExampleCatalogue::teams.
enum ExampleTeam { SiteManagers, Electricians, Plumbers, HeatingEngineers, Carpenters, Painters, TeamCount };

// The stored catalogue entries the templates and the plan are made of. The catalogue lists own
// them; these are their places in the lists.
struct ExampleCatalogue {
    std::vector<Qualification*> competences;
    std::vector<VagtType*> dutyTypes;
    std::vector<WorkHourProfile*> profiles;
    std::vector<TaskType*> teams;
    std::vector<Person*> employees;
    // The employees without a work-hour profile: the duty templates give them their duties.
    std::vector<Person*> rota;
};

// Writes competences, duty types, work-hour profiles, employees (with their competences, profiles
// and a few vacancies in the period), the work teams (with their competence requirements and
// members) and the special days of the period, and enters each in its catalogue list. 0 when all
// was stored, else the code of the first failed write.
int WriteExampleCatalogue(ExampleRandom& random, const ExampleScale& scale, const Range<Time>& period,
                          ExampleCatalogue& catalogue);
